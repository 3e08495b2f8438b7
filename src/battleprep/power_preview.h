#pragma once

#include "shell/game.h"

namespace mirakosu::battleprep {

// Shows on squad select what the current squad brings to the battle, as last worked out.
void previewPower(Clip& screen, const GameState& state);

}  // namespace mirakosu::battleprep
