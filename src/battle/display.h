#pragma once

#include "battle/arena.h"

// Keeps what the battle screen shows in step with the state.
namespace mirakosu::battle {

// The boss, both HP bars, the burst gauges and the auto switch.
void showHud(Arena& arena);
// How far the quest or the run has come.
void showProgress(Arena& arena);
void showClock(Arena& arena, Int seconds, Int ticks);

// The five units, on their cards, on the field and in their cut-ins.
void showSquad(Arena& arena);

// The cards as they stand once the battle is over: no unit is ready, no burst is offered.
void restSquad(Arena& arena);

void holdFiguresStill(Arena& arena);

}  // namespace mirakosu::battle
