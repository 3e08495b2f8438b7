#pragma once

#include "shell/game.h"

namespace mirakosu::battle {

// Adds the battle screen, with its result panels and its menu.
void install(Game& game);

}  // namespace mirakosu::battle
