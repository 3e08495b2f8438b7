/*
 * Copies the squad's figures, already worked out in the game state, to the texts of squad select.
 * A quest's XP is written before the validity check and so shows for any squad; for a squad that
 * isn't valid, the fighters' texts and the totals stay as they were.
 */
#include "battleprep/power_preview.h"

#include <numeric>

#include "shell/squad_power.h"

namespace mirakosu::battleprep {
namespace {

void previewFighter(Clip& screen, const GameState& state, Int position) {
    screen("hpx", position).setText("HP:" + std::to_string(state.hps[position]));
    screen("at", position).setText("AT:" + std::to_string(state.damage[position]));
    screen("match", position).show(advantageAt(state, position));
}

}  // namespace

void previewPower(Clip& screen, const GameState& state) {
    if (state.battlemode == BattleMode::Quest) {
        Clip& modeBox = screen["modee"];
        if (modeBox.shows(BattleMode::Quest)) modeBox["xpx"].setText(state.totalexp);
    }
    if (!state.squadIsValid()) return;

    for (Int position = 1; position <= squadSize; ++position) {
        previewFighter(screen, state, position);
    }
    screen["totalhp"].setText(state.maxhp);
    screen["totalat"].setText(std::reduce(state.damage.begin(), state.damage.end()));
}

}  // namespace mirakosu::battleprep
