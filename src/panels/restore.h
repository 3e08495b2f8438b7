#pragma once

#include "shell/game.h"

namespace mirakosu::panels {

// The keypad on the title screen that fetches an uploaded save.
void installRestore(Game& game);

}  // namespace mirakosu::panels
