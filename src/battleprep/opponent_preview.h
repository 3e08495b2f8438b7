#pragma once

#include "shell/game.h"

namespace mirakosu::battleprep {

// Fills squad select's boss box or mode box from the battle that is set up.
void previewOpponents(Clip& screen, const GameState& state);

void holdOpponentsStill(Clip& screen);

}  // namespace mirakosu::battleprep
