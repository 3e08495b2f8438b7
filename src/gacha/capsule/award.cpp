/*
 * Credits the prize of a finished spin, shows it on a card, and keeps the award panel current
 * while the belt turns. runAward runs on each tick of the award phase, but `levelchar` lets only
 * the first of them credit the prize: the end of a spin sets it to Pending and grantPrize moves it
 * to Done. The spin's number is worked out from the tickets left, and it is the index into
 * `prizes` and `pi`.
 */
#include "gacha/capsule/award.h"

#include "data/capsule_odds.h"
#include "gacha/capsule/award_layout.h"
#include "gacha/capsule/results.h"
#include "gacha/prize_card.h"
#include "gacha/prize_views.h"

namespace mirakosu::gacha {
namespace {

// A spin takes its ticket as it starts, so in a game of ten, 9 tickets left means spin 1 and 0
// means spin 10. Before the first spin the result is 0.
Int currentSpin(const GameState& state) {
    return spinsPerGame - state.tickets;
}

// Returns a reference, so the caller's ++ changes the state itself. A rarity without a case of its
// own is counted as rare.
Int& pullCounter(GameState& state, Rarity rarity) {
    switch (rarity) {
        case Rarity::MegaRare: return state.megaRarePulls();
        case Rarity::UltraRare: return state.ultrararepulls;
        case Rarity::SuperRare: return state.superrarepulls;
        default: return state.rarepulls;
    }
}

// On auto, a card that comes to rest asks for the next spin, or for the results after the last;
// but only while its own prize is the one shown.
void cueAutoPlay(GameState& state, Int spin) {
    // `spin` was captured when the card was set up, so a stop of spin 3's card does nothing once
    // spin 4 has begun.
    const bool shown = state.startgacha == SpinPhase::Award && currentSpin(state) == spin;
    if (state.automode != Flag::On || !shown) return;

    if (state.tickets > 0) {
        state.clickgacha = Request::Pending;
    } else {
        state.showresults = Errand::Pending;
    }
}

void revealPrize(Game& game, const UnitEntry& unit, Int oldLevel) {
    GameState& state = game.state;
    Clip& award = game.stage.screen["award"];
    award.show(AwardView::Prize);
    award["prizenum"].setText(state.prize);
    award["points"].setText(scoreOfPrize(caseNumbered(state.gachacase).group, state.prize));
    award["sweets"].setText(capsuleChocolates(unit.id));

    Clip& card = award["prize"];
    showOnPrizeCard(card, unit,
                    std::to_string(oldLevel) + " > " + std::to_string(state.c[unit.id]));
    for (const Int stop : prizeCardStops) {
        card.script(stop, [&state, spin = currentSpin(state)] { cueAutoPlay(state, spin); });
    }
    card.play(state.doublespeed == Flag::On ? scene::View("faster") : 1);
}

void grantPrize(Game& game) {
    GameState& state = game.state;
    const UnitEntry unit = prizeCardEntry(unitOfPrize(state.gachacase, state.prize));
    // Read before the next line raises the level, since the card shows the old and the new one
    // side by side.
    const Int oldLevel = state.c[unit.id];
    state.c[unit.id] += levelsPerCapsule;
    state.chocolates += capsuleChocolates(unit.id);
    ++pullCounter(state, unit.rarity);

    game.sounds.play(capsuleFanfare(unit.id));
    revealPrize(game, unit, oldLevel);
    game.stage.unitCard.show(PanelView::Closed);
    unlockCaseIfComplete(game);
    state.requestSave();
    // From here on, the later ticks of this award skip the credit.
    state.levelchar = Errand::Done;
}

}  // namespace

void showSpinProgress(Game& game) {
    const GameState& state = game.state;
    Clip& award = game.stage.screen["award"];
    award.show(AwardView::Spinning);
    award["bot"].show(state.automode);
    award["scorex"].setText("Score: " + std::to_string(state.score));
    award["remaining"].setText("Gacha Tickets Remaining: " + std::to_string(state.tickets));

    const CaseGroup group = caseNumbered(state.gachacase).group;
    award["marker"].show(currentSpin(state));
    // On spin 3 this uncovers slots 1 and 2, while the slot of the spin under way keeps its cover.
    for (Int spin = 1; spin < currentSpin(state); ++spin) {
        award("hide", spin).visible = false;
        award("p", spin).visible = true;
        showPrize(award("p", spin), state.pi[spin], borderOfPrize(group, state.prizes[spin]));
    }
}

void runAward(Game& game) {
    GameState& state = game.state;
    game.stage.screen["award"]["bot"].show(state.automode);
    if (state.levelchar == Errand::Pending) grantPrize(game);

    const Int spin = currentSpin(state);
    // Later ticks of the same award store the same number again, which changes nothing.
    if (state.prizes.has(spin)) state.prizes[spin] = state.prize;
    fillResults(game);
}

void unlockCaseIfComplete(Game& game) {
    const Int gachaCase = game.state.gachacase;
    if (game.state.ownsAllOf(gachaCase)) game.scores.unlock(achievements::ofCase(gachaCase));
}

}  // namespace mirakosu::gacha
