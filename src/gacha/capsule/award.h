#pragma once

#include "shell/game.h"

namespace mirakosu::gacha {

// The award panel while the belt turns: the score, the tickets and the prizes so far.
void showSpinProgress(Game& game);

// One tick of the award; the first credits the prize and starts its card.
void runAward(Game& game);

void unlockCaseIfComplete(Game& game);

}  // namespace mirakosu::gacha
