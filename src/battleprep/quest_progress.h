#pragma once

#include "shell/state/game_state.h"

namespace mirakosu::battleprep {

// Stages are first cleared strictly in order; the frontier is the one whose turn it is.
enum class Standing : Int { Ahead = 1, Frontier, Cleared };

Standing standingOf(const GameState& state, QuestId quest, Int stage);

bool isQuestOpen(const GameState& state, QuestId quest);
bool isStageOpen(const GameState& state, QuestId quest, Int stage);

}  // namespace mirakosu::battleprep
