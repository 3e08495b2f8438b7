#pragma once

#include <string>

#include "data/quests.h"
#include "data/service_roles.h"
#include "shell/state/game_state.h"

// What sets the battle modes apart.
namespace mirakosu::battle {

inline bool isRaid(const GameState& state) {
    return state.battlemode == BattleMode::Raid;
}

inline bool isTimeAttack(const GameState& state) {
    return state.battlemode == BattleMode::TimeAttack;
}

// Time Attack and Survival are runs: their bosses never end.
inline bool isRun(const GameState& state) {
    return isTimeAttack(state) || state.battlemode == BattleMode::Survival;
}

inline bool isQuest(const GameState& state) {
    return state.battlemode == BattleMode::Quest;
}

inline bool isEventQuest(const GameState& state) {
    return isQuest(state) && state.queststage == eventQuest;
}

inline Int& bestRun(GameState& state) {
    return isTimeAttack(state) ? state.bestTimeAttack() : state.bestSurvival();
}

// The leaderboard of a raid or a run. Quests have none.
Board boardOf(const GameState& state);

// What the player knows the battle as: "Fire Raid", "Survival", "Quest 3-5".
std::string titleOf(const GameState& state);

}  // namespace mirakosu::battle
