#pragma once

#include "shell/game.h"

namespace mirakosu {

// Defines `loopsave`, which writes the record when asked to, once the tutorial is finished.
void defineAutosave(Game& game);

// Gives the saved fields their stored values, or those of a new game.
void loadProgress(Game& game);

// Keeps what must not be lost if the app never comes back, whether or not a save was asked for.
void saveOnLeaving(Game& game);

}  // namespace mirakosu
