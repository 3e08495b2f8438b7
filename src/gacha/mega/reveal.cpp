/*
 * Runs a mega pull once its cards are drawn. Taps, the intro's cue and the automatic turning do
 * not turn cards themselves: they leave a request in `revealchar` and `revealgo`, and the tick
 * handler carries out at most one per tick. `reveals` counts down the cards still to turn, and
 * when none is left the next tick finishes the pull, which credits the chocolates and opens the
 * ways back and to another pull. After that, a tap replays a card.
 */
#include "gacha/mega/reveal.h"

#include <algorithm>

#include "data/mega_draw.h"
#include "gacha/mega/intro_layout.h"
#include "gacha/mega/pull_layout.h"
#include "gacha/prize_card.h"
#include "ui/widgets.h"

namespace mirakosu::gacha {
namespace {

constexpr Int fastRevealTicks = 8;
constexpr Int instantRevealTicks = 2;

bool finished(const GameState& state) {
    return state.finishgacha == Flag::On;
}

bool faceDown(const GameState& state, Int card) {
    return state.reveal[card] == Flag::Off;
}

// There is room for one request: a second before the next tick displaces the first.
void requestReveal(GameState& state, Int card) {
    state.revealchar = card;
    state.revealgo = Errand::Pending;
}

void finish(Game& game) {
    GameState& state = game.state;
    Clip& screen = game.stage.screen;
    game.scores.submit(boards::megaPull(), state.gachascore);
    state.bestMegaScore() = std::max(state.bestMegaScore(), state.gachascore);
    // From here on the tick no longer calls this function, so the score is submitted and the
    // chocolates are credited once a pull.
    state.finishgacha = Flag::On;
    state.earnChocolates(state.chocolates);
    unlockMegaScoreIfEarned(game, state.gachascore);
    state.requestSave();
    // Back to Normal, so that the button, which now reads Back, is not dimmed and replays run at
    // full length.
    state.gachaskip = RevealMode::Normal;

    screen["showchoco"].visible = true;
    screen["showchoco"]["choco"].setText("+" + std::to_string(state.chocolates));
    Clip& bar = screen["bottomgacha"];
    bar.show(BarView::Finished);
    bar["highscorex"].setText("Highscore: " + std::to_string(state.bestMegaScore()));
    bar["ticketsx"].setText("x" + std::to_string(state.gems()));
}

void updateBar(Clip& bar, const GameState& state) {
    if (!finished(state)) {
        bar.show(state.gachaskip == RevealMode::Normal ? BarView::ByHand : BarView::Skipping);
    }
    ui::dim(bar["btbt1"], state.gachaskip == RevealMode::Instant);
    ui::dim(bar["btbt2"], !finished(state) || state.gems() < megaPullPrice);
}

void showLarge(Clip& large, const GameState& state, Int card) {
    switch (state.gachaskip) {
        case RevealMode::Fast: large.play("fast"); break;
        case RevealMode::Instant: large.play("instant"); break;
        default: large.play(1);
    }
    const UnitEntry unit{state.charg[card],
                         state.nameg[card],
                         state.eleg[card],
                         megaTierOfCode(state.crex[card]).rarity,
                         {}};
    // revealCard has already added the levels by now, so the level before is found by subtracting
    // them.
    const Int level = state.c[unit.id];
    showOnPrizeCard(large, unit,
                    std::to_string(level - levelsPerMegaCard) + ">" + std::to_string(level));
}

// A replay shows the card again, without credit or score.
void revealCard(Game& game, Int card) {
    GameState& state = game.state;
    Clip& screen = game.stage.screen;
    Clip& small = screen("re", card);
    // `effect` is set by a tap after the finish, and stays set until the next pull is reset.
    if (state.effect == Flag::On) {
        small.show(cardFaceUp);
    } else {
        state.c[state.charg[card]] += levelsPerMegaCard;
        state.gachascore += megaTierOfCode(state.crex[card]).score;
        small.play(state.gachaskip == RevealMode::Instant ? scene::View("instant") : cardTurning);
    }
    screen("pp", card).visible = true;
    screen["marker"].show(card);
    showLarge(screen["creveal"], state, card);
    game.sounds.click();

    state.reveal[card] = Flag::On;
    // Replays take the count below zero; the tick tests finished() along with it, so that does not
    // finish the pull again.
    --state.reveals;
    state.revealgo = Errand::Done;
}

// Card 1 is the intro's to turn; but a tap can displace that request, so it is taken here once the
// intro is over.
void revealByItself(Game& game) {
    GameState& state = game.state;
    // hurryOrGoBack sets the timer to 1, so the next tick brings it to 0 and asks for a card at
    // once. After that a request follows every 8 ticks in Fast and every 2 in Instant.
    if (--state.gachatimer >= 1) return;

    state.gachatimer = state.gachaskip == RevealMode::Fast ? fastRevealTicks : instantRevealTicks;
    const bool introOver = game.stage.screen["gachaani"].shows(introEnd);
    for (Int card = introOver ? 1 : 2; card <= megaCards; ++card) {
        if (faceDown(state, card)) return requestReveal(state, card);
    }
}

void runReveal(Game& game) {
    GameState& state = game.state;
    Clip& screen = game.stage.screen;
    if (state.lowAnimation()) screen["creveal"]["char"]["char"].show(1);
    if (state.gachh > 0) --state.gachh;
    // The count is tested before this tick's reveal, so the last card turns on one tick and the
    // pull finishes on the next.
    if (!finished(state) && state.reveals < 1) finish(game);
    updateBar(screen["bottomgacha"], state);
    screen["bss"]["gachax"].setText(state.gachascore);
    // A pending request is served before revealByItself makes a new one. A card asked for on one
    // tick therefore turns on the next, and even the interval of 2 leaves time for that.
    if (state.revealgo == Errand::Pending) revealCard(game, state.revealchar);
    if (state.gachaskip != RevealMode::Normal && !finished(state)) revealByItself(game);
}

void armIntro(GameState& state, Clip& intro) {
    intro.script(introCue, [&state] {
        if (faceDown(state, 1)) requestReveal(state, 1);
    });
    intro.onClick = [&state, &intro] {
        // The window starts at 70 and loses one a tick, so taps do nothing after 69 ticks, nor
        // after a first skip, which sets it to 0. A skip lands on view 75, before the cue at 82,
        // so card 1 is still asked for.
        if (state.gachh <= 1) return;
        intro.play(introBurst);
        state.gachh = 0;
    };
}

// The bar's first button hurries the pull on, and leads back once it is over.
void hurryOrGoBack(Game& game) {
    GameState& state = game.state;
    if (finished(state)) {
        game.sounds.click();
        state.musicplay = Music::Restart;
        game.goTo(Screen::MegaLobby);
    } else if (state.gachaskip != RevealMode::Instant) {
        // This relies on the modes having consecutive codes, with Instant as the last; the test
        // above keeps it from stepping past that.
        state.gachaskip = RevealMode{number(state.gachaskip) + 1};
        state.gachatimer = 1;
    }
}

void pullAgain(Game& game) {
    // The button is wired from the start, so the conditions that dim it are checked here as well.
    if (!finished(game.state) || game.state.gems() < megaPullPrice) return;

    game.sounds.click();
    game.goTo(Screen::MegaPullAgain);
}

void tapCard(GameState& state, Int card) {
    if (faceDown(state, card) && state.gachaskip == RevealMode::Normal) requestReveal(state, card);
    // The card that was shown last is left alone, so tapping it again does not restart it.
    if (finished(state) && state.revealchar != card) {
        state.effect = Flag::On;
        requestReveal(state, card);
    }
}

}  // namespace

void startRevealing(Game& game) {
    Clip& screen = game.stage.screen;
    game.everyTick("loopxloopx", [&game] { runReveal(game); });
    armIntro(game.state, screen["gachaani"]);
    screen["btbt1"].onClick = [&game] { hurryOrGoBack(game); };
    screen["btbt2"].onClick = [&game] { pullAgain(game); };
    for (Int card = 1; card <= megaCards; ++card) {
        screen("re", card).onClick = [&game, card] { tapCard(game.state, card); };
    }
}

void unlockMegaScoreIfEarned(Game& game, Int score) {
    if (score >= megaAchievementScore) game.scores.unlock(achievements::megaScore());
}

}  // namespace mirakosu::gacha
