#pragma once

#include "shell/game.h"

namespace mirakosu::battle {

// Gives the holder its four result panels.
void addResultPanels(Game& game, Clip& holder);

// Has the quest clear panel raise the player's level, if the experience is enough for that.
bool startDueLevelUp(GameState& state);

}  // namespace mirakosu::battle
