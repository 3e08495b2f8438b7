#pragma once

#include "shell/game.h"

namespace mirakosu::gacha {

// Keeps the panel's total and its ten slots in step with the spins.
void fillResults(Game& game);

// Ends the game: reports its score, pays its chocolates and opens the panel.
void showResults(Game& game);

void armResults(Game& game);

}  // namespace mirakosu::gacha
