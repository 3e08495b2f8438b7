/*
 * Turns the battle mode into the leaderboard to score on and the title to show.
 */
#include "battle/modes.h"

#include "data/raid_stages.h"

namespace mirakosu::battle {

// What is neither a raid nor Time Attack gets the Survival board, so a quest must not ask.
Board boardOf(const GameState& state) {
    if (isRaid(state)) return boards::ofRaid(state.stagenum);
    return isTimeAttack(state) ? boards::timeAttack() : boards::survival();
}

std::string titleOf(const GameState& state) {
    if (isRaid(state)) return std::string(raidStageName(state.stagenum)) + " Raid";
    if (isRun(state)) return isTimeAttack(state) ? "Time Attack" : "Survival";

    const std::string stage = std::to_string(state.questpick);
    if (isEventQuest(state)) return "Event Quest " + stage;
    return "Quest " + std::to_string(state.queststage) + "-" + stage;
}

}  // namespace mirakosu::battle
