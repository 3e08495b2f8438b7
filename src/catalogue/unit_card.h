#pragma once

#include "shell/game.h"

namespace mirakosu::catalogue {

// Fills the detail fields for `pick` for as long as they are asked for.
void lookUpUnitDetails(GameState& state);

// The card copies those details once per opening, and hands the request back when tapped away.
void installUnitCard(Game& game);

}  // namespace mirakosu::catalogue
