/*
 * Connects the buttons of the capsule game to its state. Most handlers only check whether the tap
 * is allowed in the current phase and then set a flag or request, which the game loop acts on at
 * its next tick. The checks matter because the Auto and x2 buttons stay on screen during a spin
 * and the award panel takes taps then as well. armCapsuleControls needs the finished layout, as it
 * looks up each clip by name.
 */
#include "gacha/capsule/controls.h"

#include "gacha/capsule/award_layout.h"
#include "gacha/leaderboard.h"

namespace mirakosu::gacha {
namespace {

void requestSpin(Game& game) {
    GameState& state = game.state;
    if (state.tickets <= 0) return;

    game.sounds.click();
    state.advanceTutorial();
    state.clickgacha = Request::Pending;
}

// On auto the card itself leads on to the next spin.
void dismissAward(Game& game) {
    GameState& state = game.state;
    // The open award panel also receives taps while the belt turns, and those must not end the
    // spin.
    if (state.startgacha != SpinPhase::Award) return;

    state.advanceTutorial();
    game.sounds.click();
    // After the last spin a tap leads to the results whether auto is on or off. With tickets left
    // and auto on, it changes neither the phase nor the panel.
    if (state.tickets <= 0) {
        state.showresults = Errand::Pending;
    } else if (state.automode == Flag::Off) {
        game.stage.screen["award"].show(AwardView::Closed);
        state.startgacha = SpinPhase::Idle;
        showIdleControls(game.stage.screen, true);
    }
}

// Auto can be switched off at any time, but on only between spins.
void toggleAuto(Game& game) {
    GameState& state = game.state;
    if (state.automode == Flag::On) {
        game.sounds.click();
        // A spin under way still runs to its award, but the card then no longer asks for the next
        // one and waits for a tap.
        state.automode = Flag::Off;
    } else if (state.startgacha == SpinPhase::Idle) {
        game.sounds.click();
        state.automode = Flag::On;
        // Switching auto on starts a spin at once, without a tap on the spin button.
        if (state.tickets > 0) state.clickgacha = Request::Pending;
    }
}

void toggleDoubleSpeed(Game& game) {
    GameState& state = game.state;
    // The belt's speed is fixed at launch, while its timer follows the pace on each tick. A change
    // during a spin would put the two out of step.
    if (state.startgacha != SpinPhase::Idle) return;

    game.sounds.click();
    state.doublespeed = flagFor(state.doublespeed == Flag::Off);
}

// The units won so far are kept; the game's chocolates and score are forfeited.
void leaveEarly(Game& game) {
    game.state.advanceTutorial();
    // Stopped before the screen is left, so that no further tick works on its clips.
    game.scene.loops.remove("loopx");
    game.returnTo(game.state.backx);
}

void armSheet(Game& game, Clip& opener, Clip& sheet) {
    opener.onRelease = game.clicking([&sheet] { sheet.show(PanelView::Open); });
    // The sheet itself is the close button: a tap on it shuts it.
    sheet.onRelease = game.clicking([&sheet] { sheet.show(PanelView::Closed); });
}

}  // namespace

void armCapsuleControls(Game& game) {
    Clip& screen = game.stage.screen;
    screen["leaderboardbt"].onClick = showingBoard(game, boards::ofCase(game.state.gachacase));
    screen["gachabt"].onRelease = [&game] { requestSpin(game); };
    screen["award"].onRelease = [&game] { dismissAward(game); };
    screen["autobt"].onRelease = [&game] { toggleAuto(game); };
    screen["x2bt"].onRelease = [&game] { toggleDoubleSpeed(game); };
    screen["exitbt"].onRelease = game.clicking([&game] { leaveEarly(game); });
    armSheet(game, screen["helpbt"], screen["help"]);
    armSheet(game, screen["prizesbt"], screen["prizes"]);

    for (Int prize = 1; prize <= prizesPerCase; ++prize) {
        // `prize` is captured by value, since the loop variable is gone by the time of a tap.
        screen("p", prize).onRelease = game.clicking([&game, prize] {
            game.state.requestUnitInfo(unitOfPrize(game.state.gachacase, prize));
            game.stage.unitCard.show(PanelView::Open);
        });
    }
}

void showIdleControls(Clip& screen, bool shown) {
    screen["gachabt"].visible = shown;
    screen["tray"].visible = shown;
    // The prizes give way because the progress of a spin uses the same tray slots. Hidden, they
    // also can't open a unit card in the middle of a spin.
    for (Int prize = 1; prize <= prizesPerCase; ++prize) screen("p", prize).visible = shown;
}

}  // namespace mirakosu::gacha
