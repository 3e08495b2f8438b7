#pragma once

#include "shell/game.h"

namespace mirakosu::battle {

// Gives the in-battle menu its open page. The battle goes on behind it.
void addMenu(Game& game, Clip& menu);

}  // namespace mirakosu::battle
