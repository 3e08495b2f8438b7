#pragma once

#include "shell/game.h"

namespace mirakosu::gacha {

// A button's handler that signs in and, without waiting, asks for the board.
scene::Action showingBoard(Game& game, Board board);

}  // namespace mirakosu::gacha
