#pragma once

#include "shell/state/game_state.h"

// How strong the squad is against an opponent. Squad select and the battle must agree on it.
namespace mirakosu {

// How a unit's element fares against the opponent's, and the views of the marks that say so.
enum class Advantage : Int { Strong = 1, Weak, Even };

// Sets `unitbonus` of all 30 slots.
void matchElements(GameState& state, Element opponent);
// From `unitbonus`, at a position 1 to 5 of the current squad, which must be valid.
Advantage advantageAt(const GameState& state, Int position);

// The HP and the hit base at a position 1 to 5 of the current squad, which must be valid.
Int hpAt(const GameState& state, Int position);
Int damageAt(const GameState& state, Int position);

}  // namespace mirakosu
