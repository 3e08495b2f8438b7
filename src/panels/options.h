#pragma once

#include "shell/game.h"

namespace mirakosu::panels {

// The options and the statistics are two pages of one panel.
void installOptions(Game& game);

}  // namespace mirakosu::panels
