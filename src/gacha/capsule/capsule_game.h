#pragma once

#include "shell/game.h"

namespace mirakosu::gacha {

// Starts a game of ten spins for the case `gachacase`.
void enterCapsuleGame(Game& game);

}  // namespace mirakosu::gacha
