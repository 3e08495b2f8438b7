#pragma once

#include "shell/game.h"

namespace mirakosu::gacha {

// Draws twenty cards for the price of a pull, which the caller has made sure of.
void enterMegaPull(Game& game);

}  // namespace mirakosu::gacha
