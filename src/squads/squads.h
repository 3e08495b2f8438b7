#pragma once

#include "shell/game.h"

namespace mirakosu::squads {

// Adds the units screen with its squad editor.
void install(Game& game);

}  // namespace mirakosu::squads
