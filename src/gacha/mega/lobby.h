/*
 * Declares the entry to the lobby from which mega pulls start.
 */
#pragma once

#include "shell/game.h"

namespace mirakosu::gacha {

void enterMegaLobby(Game& game);

}  // namespace mirakosu::gacha
