#pragma once

#include "battle/arena.h"

namespace mirakosu::battle {

void resetTurns(GameState& state);
// Makes all five fighters ready.
void beginPlayerTurn(GameState& state);

// Whether the fighter at a position may be asked for an attack or a burst now.
bool mayAct(const GameState& state, Int position);

void runPlayerTurn(Arena& arena);
void runBossTurn(Arena& arena);

}  // namespace mirakosu::battle
