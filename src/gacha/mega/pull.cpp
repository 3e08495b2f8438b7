/*
 * Enters a mega pull by drawing the whole outcome at once; the revealing afterwards only credits
 * the levels and the score card by card. The layout has to come first, because each draw writes
 * its prize onto a card's face, and the reset has to come before the draws, because the chocolates
 * add up over them. The price is taken and a save requested before the first card can turn.
 */
#include "gacha/mega/pull.h"

#include "data/capsule_odds.h"
#include "data/mega_draw.h"
#include "gacha/mega/pull_layout.h"
#include "gacha/mega/reveal.h"
#include "gacha/prize_views.h"

namespace mirakosu::gacha {
namespace {

void resetPull(GameState& state) {
    state.gachh = introSkipWindow;
    state.gachaskip = RevealMode::Normal;
    state.finishgacha = Flag::Off;
    state.effect = Flag::Off;
    state.gachascore = 0;
    state.chocolates = 0;
    state.reveal.fill(Flag::Off);
    state.reveals = megaCards;
    state.revealgo = Errand::None;
    state.revealchar = 1;
}

void drawCard(Game& game, Int card) {
    GameState& state = game.state;
    // The first roll picks the tier and the second a code within it. The code is kept because the
    // reveal finds the tier again from it.
    state.cre[card] = game.random.between(1, highestRoll);
    const MegaTier& tier = megaTierOfRoll(state.cre[card]);
    state.crex[card] = game.random.between(tier.firstCode, tier.lastCode);

    const UnitEntry row = megaDrawRow(state.crex[card]);
    state.nameg[card] = row.name;
    state.eleg[card] = row.element;
    state.charg[card] = row.id;
    state.chocolates += tier.chocolates;

    Clip& face = game.stage.screen("pp", card);
    showPrize(face, row.id, tier.border);
    face["element"].show(row.element);
}

}  // namespace

void enterMegaPull(Game& game) {
    GameState& state = game.state;
    layOutMegaPull(game.stage.screen);
    game.sounds.startDueMusic(sound::megamusicc);
    resetPull(state);
    unlockMegaScoreIfEarned(game, state.bestMegaScore());
    for (Int card = 1; card <= megaCards; ++card) drawCard(game, card);
    state.gems() -= megaPullPrice;
    state.requestSave();
    startRevealing(game);
}

}  // namespace mirakosu::gacha
