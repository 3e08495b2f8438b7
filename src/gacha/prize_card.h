#pragma once

#include "data/units.h"
#include "platform/scene/clip.h"

namespace mirakosu::gacha {

// The card on which a unit bursts out of its capsule. Played from view 1, or from the labels
// "faster", "fast" and "instant", it comes to rest on one of these views. On "end" it shows
// nothing.
constexpr Int prizeCardStops[] = {30, 51};

scene::Clip& addPrizeCard(scene::Clip& parent, const std::string& name, scene::Point centre);

void showOnPrizeCard(scene::Clip& card, const UnitEntry& unit, std::string_view levels);

}  // namespace mirakosu::gacha
