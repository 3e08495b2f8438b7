#pragma once

#include "battle/arena.h"

// A battle ends once: the first end that is found stands.
namespace mirakosu::battle {

void resetEnd(GameState& state);

// Looks for a raid won or a squad fallen.
void findEnd(Arena& arena);
// Looks for the fall of a quest's last opponent.
void findQuestClear(GameState& state);

// Pays and shows the end that was found, if any, and in time stops the battle loop.
void settleEnd(Arena& arena);

}  // namespace mirakosu::battle
