#include "catalogue/shell_tick.h"

#include <algorithm>

#include "shell/slot_refresh.h"
#include "ui/widgets.h"

namespace mirakosu::catalogue {
namespace {

void updateTopBar(Clip& bar, const GameState& state) {
    bar["ticketsg"].setText(state.gems());
    bar["levelx"].setText("Lv." + std::to_string(state.playerLevel()));
    // A level-up chain that was left early leaves more experience than the level needs.
    bar["expx"].setText(std::max<Int>(state.maxexp - state.experience(), 0));
    ui::fillBar(bar["expbar"], state.experience(), state.maxexp);
    if (state.squadIsValid()) bar["char"].show(state.unit[state.slotAt(1)]);
}

// The ad overlay lets go when fewer ticks than this are left of the wait for a video.
constexpr Int adWaitEndsBelow = 5;

// Gives the game back to the player if the ad that was asked for never comes.
void countDownAdOverlay(Game& game) {
    Int& timer = game.state.adloadtimer;
    if (timer > 0 && --timer < adWaitEndsBelow) game.stage.releaseAdOverlay();
}

void showHomeSquad(Clip& screen, const GameState& state) {
    if (!state.squadIsValid()) return;

    for (Int position = 1; position <= squadSize; ++position) {
        const Int slot = state.slotAt(position);
        screen("char", position).show(state.unit[slot]);
        Clip& badge = screen("info", position);
        badge["elementx"].show(state.unitelement[slot]);
        badge["rarityx"].show(state.unitrarity[slot]);
        badge["levelx"].setText(state.unitlevel[slot]);
    }
}

// The home squad's idle loops start on views drawn from 1 to this.
constexpr Int latestIdleStart = 30;

// They start one tick after the refresh has put them in place, each at its own point of the breath.
void startHomeCharacters(Game& game) {
    GameState& state = game.state;
    if (state.chartimer > 0) --state.chartimer;
    if (state.chartimer != 1) return;

    for (Int position = 1; position <= squadSize; ++position) {
        Clip& idle = game.stage.screen("char", position)["char"];
        if (Flag{state.lowAnimationSwitch()} == Flag::Off)
            idle.play(game.random.between(1, latestIdleStart));
        if (state.lowAnimation()) idle.show(1);
    }
}

}  // namespace

void runShellTick(Game& game) {
    GameState& state = game.state;
    const bool home = state.mapx == ScreenId::Home && game.shown() == Screen::Home;
    if (hasTopBar(state.mapx)) updateTopBar(game.stage.topBar, state);
    if (home) game.stage.screen["logo"].show(Flag::On);
    countDownAdOverlay(game);
    ++state.totaltime;
    if (state.tutorial <= finishedTutorial) game.stage.tutorial.show(state.tutorial);
    if (state.refreshunit == Request::Pending) {
        refreshSlots(state);
        if (home) showHomeSquad(game.stage.screen, state);
    }
    if (home) startHomeCharacters(game);
}

}  // namespace mirakosu::catalogue
