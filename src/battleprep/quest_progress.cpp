/*
 * Tells whether a stage is cleared, next or still to come by comparing a single progress number
 * with the value at which its turn comes, and derives from that what is open.
 */
#include "battleprep/quest_progress.h"

namespace mirakosu::battleprep {

Standing standingOf(const GameState& state, QuestId quest, Int stage) {
    const bool event = quest == eventQuest;
    const Int progress = event ? state.eventProgress() : state.questProgress();
    // Event progress counts from 0, and quest progress from 1 across the quests: with five stages
    // each, stage 2 of quest 3 is next at 5 * 2 + 2 = 12, cleared from 13 and ahead up to 11.
    const Int frontierAt = event ? stage - 1 : stagesPerQuest * (quest - 1) + stage;
    if (progress == frontierAt) return Standing::Frontier;
    return progress > frontierAt ? Standing::Cleared : Standing::Ahead;
}

bool isQuestOpen(const GameState& state, QuestId quest) {
    return quest == 1 || standingOf(state, quest, 1) != Standing::Ahead;
}

// Stage 1 passes even in a quest that is still ahead, so the quest itself is checked with
// `isQuestOpen`.
bool isStageOpen(const GameState& state, QuestId quest, Int stage) {
    return stage == 1 || standingOf(state, quest, stage) != Standing::Ahead;
}

}  // namespace mirakosu::battleprep
