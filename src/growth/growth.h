#pragma once

#include "shell/game.h"

namespace mirakosu::growth {

// Adds the level-up page, the album and the skills page.
void install(Game& game);

}  // namespace mirakosu::growth
