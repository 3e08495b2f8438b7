#pragma once

#include "shell/game.h"

namespace mirakosu::panels {

// Adds the home panels, the save transfer and the tutorial.
void install(Game& game);

}  // namespace mirakosu::panels
