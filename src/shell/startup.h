#pragma once

#include "shell/game.h"

namespace mirakosu {

// The three screens before home.
void enterBoot(Game& game);
void enterLoad(Game& game);
void enterTitle(Game& game);

// Starts over from the save record, with the title's music.
void goToLoad(Game& game);

}  // namespace mirakosu
