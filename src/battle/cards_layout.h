#pragma once

#include "battle/field_layout.h"

namespace mirakosu::battle {

// The five cards along the bottom, each under its attack button and its burst button.
void layOutCards(scene::Clip& screen, const SquadElements& elements);

// An attack button takes its whole card, but makes room for the burst button when that shows.
scene::Rect attackTouchArea(bool besideBurstButton);

}  // namespace mirakosu::battle
