#pragma once

#include "shell/game.h"

namespace mirakosu::panels {

// Fills the page once, as it opens.
void openStatistics(Game& game);

}  // namespace mirakosu::panels
