#pragma once

#include "platform/scene/clip.h"

namespace mirakosu::squads {

// The view of `selected` while no slot is chosen.
constexpr Int noSlotChosenView = 6;

void layOutUnits(scene::Clip& screen);

}  // namespace mirakosu::squads
