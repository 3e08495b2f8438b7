/*
 * Runs a capsule game as a small state machine that one loop steps on every tick: Idle, then
 * Spinning, then Award. Taps and auto play don't start anything themselves; they leave a request
 * in `clickgacha` or `showresults`, which the next tick picks up. The belt decides the prize when
 * its timer runs out, and the award step credits it. Entering the game builds the screen, resets
 * the state and only then starts the loop.
 */
#include "gacha/capsule/capsule_game.h"

#include "data/capsule_odds.h"
#include "gacha/capsule/award.h"
#include "gacha/capsule/belt.h"
#include "gacha/capsule/capsule_layout.h"
#include "gacha/capsule/controls.h"
#include "gacha/capsule/results.h"
#include "gacha/prize_views.h"
#include "ui/widgets.h"

namespace mirakosu::gacha {
namespace {

void showIndicators(Clip& screen, const GameState& state) {
    screen["x2"].show(state.doublespeed);
    screen["scorex"].setText(state.score);
    screen["ticketsx"].show(state.tickets);
    screen["autox"].show(state.automode);
    screen["lights"].show(flagFor(state.startgacha == SpinPhase::Spinning));

    const bool idle = state.startgacha == SpinPhase::Idle;
    ui::dim(screen["x2bt"], !idle);
    // Auto stays bright during a spin if it is on, because it can still be switched off then.
    ui::dim(screen["autobt"], !idle && state.automode == Flag::Off);
}

// Turns the prize numbers of the capsules and of the spins so far into unit ids.
void mapPrizesToUnits(Clip& screen, GameState& state) {
    for (Int capsule = 1; capsule <= beltCapsules; ++capsule) {
        state.i[capsule] = unitOfPrize(state.gachacase, state.aprize[capsule]);
        screen("a", capsule).show(state.i[capsule]);
    }
    // Spins not yet played hold prize 1 from resetGame, so each entry maps to a unit. This runs
    // before the progress is drawn, which reads `pi` for the spins already finished.
    for (Int spin = 1; spin <= spinsPerGame; ++spin) {
        state.pi[spin] = unitOfPrize(state.gachacase, state.prizes[spin]);
    }
}

void startSpin(Game& game) {
    GameState& state = game.state;
    state.levelchar = Errand::None;
    showIdleControls(game.stage.screen, false);
    // launchBelt multiplies its speed by `dblspeed`, which the tick has set by now: 45 at normal
    // pace, 90 at double.
    launchBelt(game);
    // No check is made here; the code that sets `clickgacha` must first see that a ticket is left.
    --state.tickets;
    state.startgacha = SpinPhase::Spinning;
    // Clearing the request makes one tap or cue start just one spin.
    state.clickgacha = Request::Idle;
}

void runSpin(Game& game) {
    GameState& state = game.state;
    showSpinProgress(game);
    runBelt(game);
    // The timer falls by `dblspeed` a tick, so a spin drawn at 95 ends after 95 ticks at normal
    // pace and after 48 at double.
    if (state.timer >= 1) return;

    // If no capsule touches the pointer, `prize` keeps the value it had.
    state.prize = prizeAtPointer(game).value_or(state.prize);
    // Only the score is added here. Chocolates and levels follow in the award step, which Pending
    // sets off within this same tick.
    state.score += scoreOfPrize(caseNumbered(state.gachacase).group, state.prize);
    state.levelchar = Errand::Pending;
    state.startgacha = SpinPhase::Award;
}

// A step may hand over to the next within the same tick.
void runCapsuleGame(Game& game) {
    GameState& state = game.state;
    showIndicators(game.stage.screen, state);
    state.dblspeed = state.doublespeed == Flag::On ? doublePace : normalPace;
    mapPrizesToUnits(game.stage.screen, state);
    if (state.showresults == Errand::Pending) showResults(game);
    if (state.clickgacha == Request::Pending) startSpin(game);
    if (state.startgacha == SpinPhase::Spinning) runSpin(game);
    if (state.startgacha == SpinPhase::Award) runAward(game);
}

// The rate prompt waits for a player past this level who has not been rewarded yet.
constexpr Int levelBeforeRatePrompt = 3;

void armRatePrompt(GameState& state) {
    const bool due = state.ratingRewardMarker() == 0 && state.playerLevel() > levelBeforeRatePrompt;
    // With the limit at 3, level 4 is the first that qualifies. A prompt that has already left
    // None is not armed again.
    if (due && state.rater == RatePrompt::None) state.rater = RatePrompt::Armed;
}

void resetGame(GameState& state) {
    state.chocolates = 0;
    state.score = 0;
    state.tickets = spinsPerGame;
    state.startgacha = SpinPhase::Idle;
    state.automode = Flag::Off;
    state.clickgacha = Request::Idle;
    state.showresults = Errand::None;
    state.levelchar = Errand::None;
    // Prize 1 is a valid number to look up, which the mapping to units needs on each tick.
    // `doublespeed` is not touched here, so the choice outlasts the game.
    state.prizes.fill(1);
    state.pi.fill(1);
}

void showCase(Clip& screen, const GameState& state) {
    const CaseGroup group = caseNumbered(state.gachacase).group;
    screen["gachabg"].show(state.gachacase);
    screen["gachafg"].show(state.gachacase);
    screen["rareu"].show(group);
    screen["highscorex"].setText(state.highscore[state.gachacase]);
    if (state.lowAnimation()) screen["mascot"]["char"].show(1);
    for (Int prize = 1; prize <= prizesPerCase; ++prize) {
        showPrize(screen("p", prize), unitOfPrize(state.gachacase, prize),
                  borderOfPrize(group, prize));
    }
}

}  // namespace

void enterCapsuleGame(Game& game) {
    GameState& state = game.state;
    Clip& screen = game.stage.screen;
    const Case& row = caseNumbered(state.gachacase);
    // The layout has to come first, since the steps below look up its clips by name.
    layOutCapsuleGame(screen, row);
    armRatePrompt(state);
    game.sounds.startDueMusic(row.track);
    resetGame(state);
    // Records where each capsule stands as its home in `ax`, to which launchBelt returns it. It
    // must therefore run before the belt has moved.
    setUpBelt(game);
    showCase(screen, state);
    showIndicators(screen, state);
    // leaveEarly removes the loop by this same name.
    game.everyTick("loopx", [&game] { runCapsuleGame(game); });
    armCapsuleControls(game);
    armResults(game);
    unlockCaseIfComplete(game);
}

}  // namespace mirakosu::gacha
