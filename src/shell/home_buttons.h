#pragma once

#include "shell/game.h"

namespace mirakosu {

void armHomeButtons(Game& game);

// The nav bar's handlers serve every screen that shows it.
void armNavBar(Game& game);

}  // namespace mirakosu
