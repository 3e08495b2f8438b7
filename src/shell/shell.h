#pragma once

#include "shell/game.h"

namespace mirakosu::shell {

// Adds boot, the load step, the title, home, the autosave and the reload transition.
void install(Game& game);

}  // namespace mirakosu::shell
