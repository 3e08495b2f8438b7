#pragma once

#include "battle/arena.h"

// Quests and runs bring one boss after another. A raid has only the one that squad select chose.
namespace mirakosu::battle {

void resetSpawns(GameState& state);

void spawnBoss(Arena& arena);
void noteFallenBoss(Arena& arena);
// Counts down the pause after a boss's fall, and then asks for the next.
void awaitNextBoss(GameState& state);

}  // namespace mirakosu::battle
