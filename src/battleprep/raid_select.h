/*
 * Declares the entry to raid stage choice, which works on the game's current screen.
 */
#pragma once

#include "shell/game.h"

namespace mirakosu::battleprep {

void enterRaidSelect(Game& game);

}  // namespace mirakosu::battleprep
