/*
 * Declares the entry point that builds and wires the battle choice screen.
 */
#pragma once

#include "shell/game.h"

namespace mirakosu::battleprep {

void enterBattlePick(Game& game);

}  // namespace mirakosu::battleprep
