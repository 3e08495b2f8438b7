/*
 * Declares the call that builds and arms the case-choice screen.
 */
#pragma once

#include "shell/game.h"

namespace mirakosu::gacha {

void enterCaseChoice(Game& game);

}  // namespace mirakosu::gacha
