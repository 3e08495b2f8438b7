#pragma once

#include <string_view>

#include "battle/arena.h"

namespace mirakosu::battle {

constexpr std::string_view battleLoopId = "bloopx";

void resetClock(GameState& state);

// One tick of the battle.
void runBattle(Arena& arena);

}  // namespace mirakosu::battle
