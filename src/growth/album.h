#pragma once

#include "shell/game.h"

namespace mirakosu::growth {

void enterAlbum(Game& game);

}  // namespace mirakosu::growth
