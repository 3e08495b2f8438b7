#pragma once

#include "shell/game.h"

namespace mirakosu::catalogue {

// The small jobs of every tick that belong to no one screen.
void runShellTick(Game& game);

}  // namespace mirakosu::catalogue
