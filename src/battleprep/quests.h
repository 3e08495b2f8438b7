/*
 * Declares the screens for picking a quest and then a stage.
 */
#pragma once

#include "shell/game.h"

namespace mirakosu::battleprep {

void enterQuestList(Game& game);
void enterQuestStages(Game& game);

}  // namespace mirakosu::battleprep
