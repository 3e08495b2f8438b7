#pragma once

#include "shell/game.h"

namespace mirakosu::gacha {

void armCapsuleControls(Game& game);

// The spin button and the prize list, which show only between spins.
void showIdleControls(Clip& screen, bool shown);

}  // namespace mirakosu::gacha
