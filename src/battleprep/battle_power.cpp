/*
 * Derives the squad's strength from the game state and writes it back there. Element factors are
 * matched to the stage first, then each fighter's figures are worked out, and their HP is summed
 * last.
 */
#include "battleprep/battle_power.h"

#include <numeric>

#include "battleprep/experience_boosts.h"
#include "shell/squad_power.h"

namespace mirakosu::battleprep {
namespace {

void workOutExperience(GameState& state) {
    state.expboost = offerOf(state.expup).factor;
    state.totalexp = state.xpgain * state.expboost;
}

void workOutFighter(GameState& state, Int position) {
    const Int slot = state.slotAt(position);
    state.givebonus[position] = state.bonusele[number(state.unitelement[slot])];
    state.hps[position] = hpAt(state, position);
    state.damage[position] = damageAt(state, position);
}

}  // namespace

void workOutPower(GameState& state) {
    if (state.battlemode == BattleMode::Quest) workOutExperience(state);
    matchElements(state, Element{state.stagenum});
    // An invalid squad leaves hps, damage and maxhp as they were, though the experience and
    // element factors are already updated.
    if (!state.squadIsValid()) return;

    for (Int position = 1; position <= squadSize; ++position) workOutFighter(state, position);
    state.maxhp = std::reduce(state.hps.begin(), state.hps.end());
}

}  // namespace mirakosu::battleprep
