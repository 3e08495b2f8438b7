#pragma once

#include "shell/game.h"

namespace mirakosu::panels {

// Sets up the upload panel inside the options, as it opens.
void openUpload(Game& game);

}  // namespace mirakosu::panels
