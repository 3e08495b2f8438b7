#pragma once

#include "shell/game.h"

namespace mirakosu::panels {

// The panel only posts requests; `loopgexxx` pays them and keeps its rows up to date.
void installFreeGems(Game& game);

}  // namespace mirakosu::panels
