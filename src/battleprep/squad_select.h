/*
 * Declares the entry to squad select, which serves quests, raids and the other modes.
 */
#pragma once

#include "shell/game.h"

namespace mirakosu::battleprep {

void enterSquadSelect(Game& game);

}  // namespace mirakosu::battleprep
