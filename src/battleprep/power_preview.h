#pragma once

#include "shell/game.h"

namespace mirakosu::battleprep {

// Works out what the current squad brings to the battle that is set up, and shows it.
void previewPower(Clip& screen, GameState& state);

}  // namespace mirakosu::battleprep
