#pragma once

#include "shell/game.h"

namespace mirakosu::squads {

// A slot is edited with two taps: one chooses it, the next names the unit that it is to hold.
void startSquadEditor(Game& game);

}  // namespace mirakosu::squads
