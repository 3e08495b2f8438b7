#pragma once

#include "shell/game.h"

namespace mirakosu::battleprep {

// Adds the screens that lead to a battle: the modes, raids, quests, event and squad select.
void install(Game& game);

}  // namespace mirakosu::battleprep
