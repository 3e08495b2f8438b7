#pragma once

#include "shell/game.h"

namespace mirakosu {

// The home screen is also the hub: it forwards to the screen that `backx` names.
void enterHome(Game& game);

// The five characters step aside for the larger panels. Off the home screen this does nothing.
void showHomeCharacters(Game& game, bool shown);

}  // namespace mirakosu
