#pragma once

#include "shell/game.h"

namespace mirakosu::panels {

// Gives the overlay a view for each step. The shell tick keeps it on the current one.
void installTutorial(Game& game);

}  // namespace mirakosu::panels
