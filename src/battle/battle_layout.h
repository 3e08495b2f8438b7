#pragma once

#include "data/quests.h"
#include "platform/scene/clip.h"
#include "shell/state/game_state.h"

namespace mirakosu::battle {

// The auto battle switch, which acts at any moment, also under a result panel.
constexpr scene::Rect autoSwitchArea{1026, 14, 116, 70};

// The views of `bgx` are the six raid stages, then the twelve quests, then the event.
Int backdropOfQuest(QuestId quest);

void layOutBattle(scene::Clip& screen, const GameState& state);

}  // namespace mirakosu::battle
