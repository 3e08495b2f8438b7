/*
 * Holds the table of the three repeating goals and works out how far the player is in each. An
 * entry pairs a step counter with a function that turns a step into a `Goal`; the step is a case
 * number, a quest number or a multiple of 50 raids.
 */
#include "panels/objectives.h"

#include "data/gem_rewards.h"
#include "data/quests.h"

namespace mirakosu::panels {
namespace {

constexpr Int raidsPerStep = 50;
constexpr Int raidSteps = 40;

Goal collectGoal(const GameState& state, Int gachaCase) {
    Int owned = 0;
    for (Int prize = 1; prize <= prizesPerCase; ++prize) {
        if (state.owns(unitOfPrize(gachaCase, prize))) ++owned;
    }
    const std::string title(caseNumbered(gachaCase).title);
    return {"Collect all units from '" + title + "'", owned, prizesPerCase};
}

Goal questGoal(const GameState& state, QuestId quest) {
    // A progress of 1 means nothing cleared, hence the minus 1; the stages of earlier quests are
    // then taken off. The result is not clamped, so it is negative for a quest well ahead of the
    // player.
    const Int cleared = state.questProgress() - 1 - stagesPerQuest * (quest - 1);
    const std::string title(themeOf(quest).title);
    return {"Clear all quests from '" + title + "'", cleared, stagesPerQuest};
}

Goal raidGoal(const GameState& state, Int step) {
    // Raids count in total, not per step: step 3 asks for 150 and step 40, the last, for 2000.
    const Int raids = raidsPerStep * step;
    return {"Complete " + std::to_string(raids) + " total elemental raids", state.raidsWon(),
            raids};
}

constexpr std::array<Objective, 3> objectiveTable{{
    {1, 2, GemRequest::Collect, collectObjectiveGems, &Progress::collectObjective, caseCount,
     collectGoal, "All units collected!"},
    {2, 3, GemRequest::Quests, questObjectiveGems, &Progress::questObjective, questCount, questGoal,
     "All Quests Completed!'"},
    {3, 4, GemRequest::Raids, raidObjectiveGems, &Progress::raidObjective, raidSteps, raidGoal,
     "All Raids cleared!"},
}};

}  // namespace

const std::array<Objective, 3>& objectives() {
    return objectiveTable;
}

}  // namespace mirakosu::panels
