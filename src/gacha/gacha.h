#pragma once

#include "shell/game.h"

namespace mirakosu::gacha {

// The case choice, the capsule game, the mega lobby and the mega pull.
void install(Game& game);

}  // namespace mirakosu::gacha
