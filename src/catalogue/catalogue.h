#pragma once

#include "shell/game.h"

namespace mirakosu::catalogue {

// Adds the shell tick, the unit detail lookup and the unit info card.
void install(Game& game);

}  // namespace mirakosu::catalogue
