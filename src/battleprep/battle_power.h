#pragma once

#include "shell/state/game_state.h"

namespace mirakosu::battleprep {

// Works out what the current squad brings to the battle that is set up: each fighter's element
// factors, HP and hit base, the squad's HP and, in a quest, the experience with its boost.
void workOutPower(GameState& state);

}  // namespace mirakosu::battleprep
