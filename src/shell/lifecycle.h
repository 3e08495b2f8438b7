#pragma once

#include "shell/game.h"

namespace mirakosu {

// The app leaves the front: it falls silent and keeps its progress.
void handleDeactivate(Game& game);

// The app returns: its music starts again, and rewards that waited for the return are paid.
void handleActivate(Game& game);

}  // namespace mirakosu
