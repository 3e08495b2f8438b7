/*
 * Declares the one call that sets up the news panel.
 */
#pragma once

#include "shell/game.h"

namespace mirakosu::panels {

void installNews(Game& game);

}  // namespace mirakosu::panels
