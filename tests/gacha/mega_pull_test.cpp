/*
 * Plays the twenty-card mega pull with chosen draw codes, from the intro through the turning of
 * the cards to the summary. Cards turn by the intro, by taps or by the skip modes, and each must
 * be credited exactly once whichever way it turns. Totals are worked out at the start but paid
 * only at the finish, so the tests look at both moments.
 */
#include <string>
#include <vector>

#include "data/mega_draw.h"
#include "support/play_test.h"

namespace mirakosu {
namespace {

using testing::Contains;
using testing::Not;

class MegaPull : public PlayTest {
protected:
    MegaPull() { reachHomeAfterTutorial(); }

    // Starts a pull whose cards have these draw codes, in order, and returns what it asked of the
    // device.
    std::vector<std::string> pull(const std::vector<Int>& codes) {
        // A pull costs two gems, so one is left over, too few for another.
        state().gems() = 3;
        game().goTo(Screen::MegaLobby);
        for (const Int code : codes) {
            const MegaTier& tier = megaTierOfCode(code);
            // Each card takes two draws in this order, the roll for its tier and then the code
            // within it. Any roll of the tier would do; the lowest is certain to belong to it.
            queueDraw(tier.lowestRoll, 1, 100);
            queueDraw(code, tier.firstCode, tier.lastCode);
        }
        tap("gachabtg");
        return calls();
    }

    // Starts a pull whose twenty cards all have this draw code.
    std::vector<std::string> pull(Int code) { return pull(std::vector<Int>(megaCards, code)); }

    Int tickToFinish() {
        return tickUntil([&] { return state().finishgacha == Flag::On; }, 1000);
    }
};

TEST_F(MegaPull, TheIntroTurnsTheFirstCardAndCanBeSkippedOnlyEarly) {
    // Left alone, the intro ends after 82 ticks. A tap after 68 ticks cuts that to 76, while one
    // at 69 comes too late and leaves the remaining 13.
    for (const auto& [tappedAfter, ticksLeft] : {std::pair{0, 8}, {68, 8}, {69, 13}}) {
        pull(101);
        tick(tappedAfter);
        tap("gachaani");
        EXPECT_EQ(tickUntil([&] { return visible("pp1"); }), ticksLeft) << tappedAfter;
    }
}

TEST_F(MegaPull, ABestScoreOfAHundredThousandIsReportedAgainAtEachPull) {
    state().bestMegaScore() = megaAchievementScore - 1;
    // The log is read right after the pull has started, so the report comes from the stored best
    // score and not from this pull's cards.
    EXPECT_THAT(pull(101), Not(Contains("unlock mega_score")));
    state().bestMegaScore() = megaAchievementScore;
    EXPECT_THAT(pull(101), Contains("unlock mega_score"));
}

TEST_F(MegaPull, TheSkipModesTurnACardEveryEightOrTwoTicks) {
    for (const auto& [taps, period] : {std::pair{1, 8}, {2, 2}, {3, 2}}) {
        pull(101);
        tick(90);
        for (int i = 0; i < taps; ++i) tap("btbt1");
        // The intro has turned one card, so 19 remain with 18 gaps between them: 147 ticks at a
        // period of 8 and 39 at 2. A third tap does not switch the mode back.
        EXPECT_EQ(tickToFinish(), 2 + 18 * period + 1);
        EXPECT_THAT(calls(), Not(Contains("unlock mega_score")));
    }
}

TEST_F(MegaPull, EachCardIsCreditedOnceAndAReplayPaysNothing) {
    pull(234);
    // Two taps within one frame: only the later card is shown, and the level still starts from 0.
    tap("re3");
    tap("re4");
    tick();
    EXPECT_FALSE(visible("pp3"));
    EXPECT_EQ(text("creveal.lvl"), "0>4");
    EXPECT_EQ(view("creveal.stars"), 3);

    tap("btbt1");
    tickToFinish();
    EXPECT_THAT(calls(), testing::IsSupersetOf({"submit mega_pull 100000", "unlock mega_score"}));
    EXPECT_EQ(text("bottomgacha.highscorex"), "Highscore: 100000");
    EXPECT_EQ(text("bottomgacha.ticketsx"), "x1");

    tap("re7");
    tap("btbt2");  // one gem is not enough
    tick(40);
    // Twenty cards at four levels each end at 80. The replayed card leaves the level, the text and
    // the score as they were.
    EXPECT_EQ(text("creveal.lvl"), "76>80");
    EXPECT_EQ(text("bss.gachax"), "100000");
    EXPECT_EQ(storage.valueOf("o61"), 400);
    EXPECT_EQ(state().c[122], 80);
}

TEST_F(MegaPull, EachTierPaysItsOwnChocolatesScoreAndFrame) {
    std::vector<Int> codes(12, 154);
    codes.insert(codes.end(), 5, 201);
    codes.insert(codes.end(), 3, 358);
    const Int balance = state().chocolateBalance();
    pull(codes);
    EXPECT_EQ(state().chocolates, 472);
    // The chocolates of the pull are known at once but reach the balance only when the last card
    // has turned.
    EXPECT_EQ(state().chocolateBalance(), balance);
    EXPECT_EQ(view("pp12.framex"), 1);
    EXPECT_EQ(view("pp13.framex"), 5);
    EXPECT_EQ(view("pp20.framex"), 8);
    EXPECT_EQ(view("pp20.prize"), 178);

    tap("btbt1");
    tap("btbt1");
    tickToFinish();
    EXPECT_EQ(text("showchoco.choco"), "+472");
    EXPECT_EQ(state().chocolateBalance(), balance + 472);
    // The five cards of code 201 bring 5000 each, as the twenty of code 234 do above; the other
    // fifteen make up the remaining 60000.
    EXPECT_EQ(state().gachascore, 85'000);
    EXPECT_THAT(calls(), Not(Contains("unlock mega_score")));

    // The intro turned card 1 after the others, and the card shown last cannot be replayed.
    tap("re1");
    tick();
    EXPECT_EQ(state().effect, Flag::Off);
    tap("re13");
    tick(20);
    EXPECT_EQ(view("creveal.stars"), 3);
    EXPECT_EQ(view("re13"), 14);
    EXPECT_FALSE(clip("re13").playing());
    EXPECT_EQ(state().c[5], 20);
    EXPECT_EQ(text("bss.gachax"), "85000");
}

TEST_F(MegaPull, WithLowAnimationTheLargeUnitHoldsStill) {
    for (const Flag setting : {Flag::On, Flag::Off}) {
        state().lowAnimationSwitch() = number(setting);
        pull(101);
        tick(100);
        EXPECT_EQ(clip("creveal.char.char").playing(), setting == Flag::Off);
        if (setting == Flag::On) {
            EXPECT_EQ(view("creveal.char.char"), 1);
        }
    }
}

TEST_F(MegaPull, ATapThatDisplacesTheIntrosCardCannotStallThePull) {
    pull(401);
    // Stops at the moment when the intro has asked for its card but the card has not turned yet.
    tickUntil([&] { return state().revealgo == Errand::Pending; });
    tap("re2");
    tick();
    // Makes sure that the tap really displaced card 1, without which the rest would prove nothing.
    // The pull can finish only if the skip mode comes back for that card.
    ASSERT_FALSE(visible("pp1"));
    tap("btbt1");
    tickToFinish();
    EXPECT_EQ(state().gachascore, 600'000);
}

}  // namespace
}  // namespace mirakosu
