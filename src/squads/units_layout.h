#pragma once

#include "platform/scene/clip.h"

namespace mirakosu::squads {

// The view of `selected` while no slot is chosen.
constexpr Int noSlotChosenView = 6;
// `updating` flashes over the squad and the grid when played from this view.
constexpr Int refreshFlashView = 2;

void layOutUnits(scene::Clip& screen);

}  // namespace mirakosu::squads
