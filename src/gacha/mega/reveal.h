#pragma once

#include "shell/game.h"

namespace mirakosu::gacha {

// The ticks from the start of a pull in which a tap skips its intro.
constexpr Int introSkipWindow = 70;

// Hands the drawn cards over to the intro, the player's taps and the bottom bar.
void startRevealing(Game& game);

void unlockMegaScoreIfEarned(Game& game, Int score);

}  // namespace mirakosu::gacha
