#pragma once

#include "shell/game.h"

namespace mirakosu::battleprep {

// Resets what the last battle left, and works out the opponents and the skill multipliers of the
// next from the mode and stage that were picked.
void setUpBattle(Game& game);

}  // namespace mirakosu::battleprep
