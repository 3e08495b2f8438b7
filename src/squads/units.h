/*
 * Declares the function that the game calls to open the units screen.
 */
#pragma once

#include "shell/game.h"

namespace mirakosu::squads {

void enterUnits(Game& game);

}  // namespace mirakosu::squads
