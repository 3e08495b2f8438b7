/*
 * Opens the page where chocolates buy levels for the picked unit.
 */
#pragma once

#include "shell/game.h"

namespace mirakosu::growth {

void enterLevelUp(Game& game);

}  // namespace mirakosu::growth
