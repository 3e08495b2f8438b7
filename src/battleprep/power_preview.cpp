#include "battleprep/power_preview.h"

#include <numeric>

#include "battleprep/experience_boosts.h"
#include "battleprep/squad_select_layout.h"
#include "shell/squad_power.h"

namespace mirakosu::battleprep {
namespace {

void previewExperience(Clip& modeBox, GameState& state) {
    state.expboost = offerOf(state.expup).factor;
    state.totalexp = state.xpgain * state.expboost;
    if (modeBox.shows(BattleMode::Quest)) modeBox["xpx"].setText(state.totalexp);
}

void previewFighter(Clip& screen, GameState& state, Int position) {
    const Int slot = state.slotAt(position);
    state.givebonus[position] = state.bonusele[number(state.unitelement[slot])];
    state.hps[position] = hpAt(state, position);
    state.damage[position] = damageAt(state, position);

    screen("hpx", position).setText("HP:" + std::to_string(state.hps[position]));
    screen("at", position).setText("AT:" + std::to_string(state.damage[position]));
    screen("match", position).show(advantageAt(state, position));
}

}  // namespace

void previewPower(Clip& screen, GameState& state) {
    if (state.battlemode == BattleMode::Quest) previewExperience(screen["modee"], state);
    matchElements(state, Element{state.stagenum});
    if (!state.squadIsValid()) return;

    for (Int position = 1; position <= squadSize; ++position) {
        previewFighter(screen, state, position);
    }
    state.maxhp = std::reduce(state.hps.begin(), state.hps.end());
    screen["totalhp"].setText(state.maxhp);
    screen["totalat"].setText(std::reduce(state.damage.begin(), state.damage.end()));
}

}  // namespace mirakosu::battleprep
