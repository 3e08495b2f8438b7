/*
 * Writes the player's counts into the named texts of the statistics page and sets its bar and
 * close button. The figures are read at the call and do not follow later changes.
 */
#include "panels/statistics.h"

#include "data/units.h"
#include "ui/widgets.h"

namespace mirakosu::panels {
namespace {

Int unitsOwned(const GameState& state) {
    Int owned = 0;
    // Units are numbered from 1, and unitCount itself is the last.
    for (Int unit = 1; unit <= unitCount; ++unit) {
        if (state.owns(unit)) ++owned;
    }
    return owned;
}

}  // namespace

void openStatistics(Game& game) {
    GameState& state = game.state;
    Clip& panel = game.stage.options;
    const auto line = [&panel](const char* name, const char* words, Int count) {
        panel[name].setText(words + std::to_string(count));
    };
    // Mega rare pulls are counted apart from totalPulls, so they are added here.
    line("t2", "Total Pulls: ", state.totalPulls() + state.megaRarePulls());
    line("t3", "Total Common: ", state.commonpulls);
    line("t4", "Total Rares: ", state.rarepulls);
    line("t5", "Total Super Rares: ", state.superrarepulls);
    line("t6", "Total Ultra Rares: ", state.ultrararepulls);
    line("t7", "Bosses Defeated: ", state.raidsWon());
    line("t8", "Total Losses: ", state.totallosses);
    line("t9", "Total Mega Rares: ", state.megaRarePulls());

    const Int owned = unitsOwned(state);
    panel["t1"].setText("Total Units: " + std::to_string(owned) + "/" + std::to_string(unitCount));
    // The bar and the text above use the same two numbers, so they agree.
    ui::fillBar(panel["ownedbar"], owned, unitCount);
    panel["closebt2"].onRelease = [&panel] { panel.show(OptionsView::Closed); };
}

}  // namespace mirakosu::panels
