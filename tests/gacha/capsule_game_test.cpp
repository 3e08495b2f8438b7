/*
 * Plays the capsule machine through its screen, with the random draws queued in advance so that
 * each outcome is known. A spin runs from the button through a cruise and a braking phase to the
 * award card, and a game is a fixed number of such spins followed by the results. The tests drive
 * it with taps and ticks and read the outcome from the game state, the scene, the storage and the
 * log of device calls.
 */
#include <algorithm>
#include <cmath>

#include "support/play_test.h"

namespace mirakosu {
namespace {

using scene::numbered;
using testing::Contains;
using testing::Not;

// Each test starts at a fresh game of case 1, with the tutorial behind it and the call log
// emptied.
class CapsuleGame : public PlayTest {
protected:
    CapsuleGame() {
        reachHomeAfterTutorial();
        open(1);
    }

    void open(Int gachaCase) {
        state().gachacase = gachaCase;
        game().goTo(Screen::CapsuleGame);
        // Reading the log also empties it, so later checks see only what happens after the page
        // has opened.
        calls();
    }

    Int tickTo(SpinPhase phase) {
        return tickUntil([&] { return state().startgacha == phase; });
    }

    // Spins by hand, with the same roll in every capsule.
    void win(Int roll) {
        tap("gachabt");
        // The timer is still above 1 here, so the rolls are replaced before the spin can end.
        // Filling all of them makes it irrelevant which capsule stops under the pointer.
        tickUntil([&] { return state().slowdown == Flag::On && state().timer > 1; });
        state().arnd.fill(roll);
        tickTo(SpinPhase::Award);
    }

    void startSpin(Int timer) {
        // Draws are handed out in the order queued: one roll per capsule, then the length of the
        // spin. The rolls are 11, 22, 33 and so on, which in case 1 are prizes 8, 7 and 6, so
        // neighbouring capsules can mostly be told apart.
        for (Int capsule = 1; capsule <= beltCapsules; ++capsule) queueDraw(11 * capsule, 1, 100);
        queueDraw(timer, 95, 144);
        tap("gachabt");
        tick();
    }

    // Whether capsules stand side by side from one edge of the belt's window to the other.
    bool beltIsFull() {
        std::vector<double> xs;
        for (Int capsule = 1; capsule <= beltCapsules; ++capsule) {
            xs.push_back(clip(numbered("a", capsule)).x - state().ax[1]);
        }
        // Capsule numbers need not follow their places on the belt, so the positions are sorted
        // before neighbours are compared.
        std::ranges::sort(xs);
        // Neighbours may be 180 apart at most; the extra hundredth allows for rounding.
        const auto gap = [](double left, double right) { return right - left > 180.01; };
        return xs.front() <= 0 && xs.back() >= 426 &&
               std::ranges::adjacent_find(xs, gap) == xs.end();
    }

    // The pointer's light rests on the capsule of the prize, which is the first to reach the
    // pointer when two touch it.
    bool prizeIsUnderPointer() {
        for (Int capsule = 1; capsule <= beltCapsules; ++capsule) {
            const std::string name = numbered("a", capsule);
            // Capsules stand 180 apart, so one within 91 of the pointer's centre touches it. The
            // first match decides the result, and no match at all is a failure.
            if (std::abs(clip(name).x - clip("hitx").bounds().centre().x) < 91) {
                return view(name + ".prize") == view("award.prize.char") &&
                       std::abs(clip(name).x - clip("spotlight").x) < 0.5;
            }
        }
        return false;
    }

    void checkSpin(Int pace, Int timer, Int slowSpeed) {
        SCOPED_TRACE(testing::Message() << "x" << pace << " " << timer << " " << slowSpeed);
        open(1);
        state().doublespeed = flagFor(pace == 2);
        startSpin(timer);
        // Starts at 1 because startSpin has already run the first tick.
        Int ticks = 1;
        for (; state().startgacha == SpinPhase::Spinning; ++ticks) {
            // Foresees the tick that will start braking, so that its speed is queued just before
            // it is drawn. At single pace that is the tick which takes the timer from 70 to 69, at
            // double pace from 71 to 69 or from 70 to 68.
            const bool brakes = state().slowdown == Flag::Off && state().timer - pace < 70;
            if (brakes) queueDraw(slowSpeed, 18, 21);
            tick();
            ASSERT_TRUE(beltIsFull());
            ASSERT_GT(state().speed, 0);
        }
        // Rounded up, since the last tick may use only part of its pace: a timer of 95 takes 95
        // ticks at single pace and 48 at double.
        EXPECT_EQ(ticks, (timer + pace - 1) / pace);
        EXPECT_TRUE(prizeIsUnderPointer());
    }
};

TEST_F(CapsuleGame, ANewGameDrawsOnlyItsIdlePrizes) {
    // In case 13 the first four capsules keep prize 1 and only the later ones are drawn; in case
    // 12 all are drawn.
    for (const auto& [gachaCase, firstDrawn] : {std::pair{12, 1}, {13, 5}}) {
        for (Int capsule = firstDrawn; capsule <= beltCapsules; ++capsule) queueDraw(3, 1, 4);
        // A marker behind the expected draws. If opening the page drew a roll as well, it would
        // take the 77 and the last check would not find it.
        queueDraw(77, 1, 100);
        open(gachaCase);
        for (Int capsule = 1; capsule <= beltCapsules; ++capsule) {
            EXPECT_EQ(state().aprize[capsule], capsule < firstDrawn ? 1 : 3);
        }
        EXPECT_EQ(game().random.between(1, 100), 77);
    }
}

TEST_F(CapsuleGame, EverySpinKeepsTheBeltFullAndStopsOnItsPrize) {
    for (const Int pace : {1, 2}) {
        // Fifty lengths, four braking speeds and two paces make 400 spins.
        for (Int timer = 95; timer <= 144; ++timer) {
            for (Int slowSpeed = 18; slowSpeed <= 21; ++slowSpeed)
                checkSpin(pace, timer, slowSpeed);
        }
    }
}

TEST_F(CapsuleGame, TheCruiseTicksEveryFourthTickOrEveryThirdAtDoubleSpeed) {
    for (const auto& [speed, ticks] : {std::pair{Flag::Off, 6}, {Flag::On, 8}}) {
        open(1);
        state().doublespeed = speed;
        startSpin(144);
        // With the tick in startSpin this makes 24, which is 6 times four and 8 times three. The
        // timer is then at 120, or 96 at double pace, so the belt has not begun to brake.
        tick(23);
        EXPECT_EQ(std::ranges::count(calls(), "play tickx"), ticks);
    }
}

TEST_F(CapsuleGame, WithEffectsOffTheBeltIsSilentAndItsLatchesStayArmed) {
    state().mutesfx = Flag::On;
    startSpin(95);
    tickTo(SpinPhase::Award);
    EXPECT_THAT(calls(), Not(Contains("play tickx")));
    // In this array Off is the armed state.
    EXPECT_TRUE(std::ranges::all_of(state().play, [](Flag armed) { return armed == Flag::Off; }));
}

TEST_F(CapsuleGame, APrizePaysCountsAndSoundsByItsCaseAndRarity) {
    struct Row {
        Int gachaCase, roll, unit, score, chocolates, band;
        // A reference into the live state, so the same row reads the counter before and after the
        // win. Several rows share a counter, which is why the test compares the rise and not the
        // total.
        Int& counter;
        const char* fanfare;
    };
    // The unit is ten times the case less one, plus the prize of the roll. Case 12 is in group 2,
    // where a roll of 25 is prize 6, hence unit 116.
    const Row rows[] = {
        {1, 100, 1, 1000, 3, 2, state().rarepulls, "play victoryx"},
        {2, 8, 18, 5000, 50, 4, state().ultrararepulls, "play victoryx"},
        {11, 1, 110, 10000, 300, 5, state().megaRarePulls(), "play victoryx2"},
        {12, 25, 116, 10000, 50, 4, state().ultrararepulls, "play victoryx2"},
        {13, 20, 122, 2500, 10, 2, state().rarepulls, "play victoryx"},
        {17, 1, 161, 1000, 10, 2, state().rarepulls, "play victoryx"},
        {18, 1, 171, 5000, 10, 3, state().superrarepulls, "play victoryx"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.unit);
        const Int pullsBefore = row.counter;
        state().c[row.unit] = 7;
        open(row.gachaCase);
        win(row.roll);
        // A capsule win raises the unit by two levels, whatever its rarity.
        EXPECT_EQ(state().c[row.unit], 9);
        EXPECT_EQ(text("award.prize.lvl"), "7 > 9");
        EXPECT_EQ(view("award.prize.stars"), row.band);
        EXPECT_EQ(state().score, row.score);
        EXPECT_EQ(state().chocolates, row.chocolates);
        EXPECT_EQ(row.counter, pullsBefore + 1);
        EXPECT_THAT(calls(), Contains(row.fanfare));
    }
}

TEST_F(CapsuleGame, TheTenthUnitOfACaseUnlocksItsAchievement) {
    // Nine of the ten units are owned. The first win is unit 171 again and must unlock nothing;
    // the roll of 100 brings unit 180, the one still lacking.
    for (Int unit = 171; unit < 180; ++unit) state().c[unit] = 1;
    open(18);
    win(1);
    EXPECT_THAT(calls(), Not(Contains("unlock collect_case_18")));
    tap("award");
    win(100);
    EXPECT_THAT(calls(), Contains("unlock collect_case_18"));
    EXPECT_EQ(text("award.prize.namex"), "Empress Quorvie");
}

TEST_F(CapsuleGame, OnAutoTheNextSpinFollowsTheCardsFullOrShortRun) {
    for (const auto& [speed, ticks] : {std::pair{Flag::Off, 30}, {Flag::On, 15}}) {
        open(1);
        state().doublespeed = speed;
        tap("autobt");
        tickTo(SpinPhase::Award);
        EXPECT_EQ(tickTo(SpinPhase::Spinning), ticks);
    }
}

// The card keeps its own element for unit 67, whatever the catalogue's detail row says.
TEST_F(CapsuleGame, TheCardShowsUnit67AsEarth) {
    open(7);
    // Roll 13 is prize 7 in group 1, and prize 7 of case 7 is unit 67.
    win(13);
    EXPECT_EQ(view("award.prize.char"), 67);
    EXPECT_EQ(view("award.prize.elementx"), number(Element::Earth));
    EXPECT_EQ(view("award.prize.bgx"), number(Element::Earth));
}

TEST_F(CapsuleGame, AGameArmsTheRatePromptFromLevelFourUntilRated) {
    struct Row {
        Int level, rated;
        RatePrompt before, after;
    };
    using enum RatePrompt;
    // Only an unrated player of level 4 with no answer yet gets the prompt armed. An answer
    // already given stays as it is.
    constexpr Row rows[] = {
        {3, 0, None, None},         {4, 0, None, Armed},        {4, 2, None, None},
        {9, 0, Accepted, Accepted}, {9, 0, Declined, Declined},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        state().playerLevel() = row.level;
        state().ratingRewardMarker() = row.rated;
        state().rater = row.before;
        open(1);
        EXPECT_EQ(state().rater, row.after);
    }
}

TEST_F(CapsuleGame, ModesChangeOnlyBetweenSpinsButAutoCanAlwaysBeStopped) {
    tap("autobt");
    tickTo(SpinPhase::Award);
    tap("award");
    // Dismissing the card does not hurry the next spin, which still waits out the card's 30 ticks.
    EXPECT_EQ(tickTo(SpinPhase::Spinning), 30);

    // All four taps fall in the running spin. The speed change is ignored, the first auto tap
    // switches auto off, and the second cannot switch it on again, so the game rests at the award
    // with two of ten tickets used.
    tap("x2bt");
    tap("autobt");
    tap("autobt");
    tap("award");
    tick(300);
    EXPECT_EQ(state().doublespeed, Flag::Off);
    EXPECT_EQ(state().startgacha, SpinPhase::Award);
    EXPECT_EQ(state().tickets, 8);
}

TEST_F(CapsuleGame, ACardDismissedEarlyGivesNoCue) {
    win(50);
    tap("award");
    tap("autobt");
    tickTo(SpinPhase::Spinning);
    tickTo(SpinPhase::Award);
    // One spin by hand and one on auto. A cue left over from the dismissed card would have cost a
    // further ticket.
    EXPECT_EQ(state().tickets, 8);

    tickUntil([&] { return state().tickets == 0 && state().startgacha == SpinPhase::Award; });
    tap("award");
    tick(100);
    // The balance was zero before, so equality shows that the game's chocolates were paid exactly
    // once.
    EXPECT_EQ(state().chocolateBalance(), state().chocolates);
    EXPECT_EQ(std::ranges::count(calls(), "submit case_1 " + std::to_string(state().score)), 1);
}

TEST_F(CapsuleGame, TheResultsListEverySpinEvenIfTheLastCardIsDismissedAtOnce) {
    state().highscore[1] = 90'000;
    tap("x2bt");
    for (Int spin = 1; spin <= spinsPerGame; ++spin) {
        // Nine wins of 1000 points and 3 chocolates and a last one of 10000 and 300 give the 19000
        // and 327 below.
        win(spin == spinsPerGame ? 1 : 100);
        tap("award");
    }
    tick();
    EXPECT_EQ(view("finalx.p9.prize"), 1);
    EXPECT_EQ(view("finalx.p10.prize"), 10);
    EXPECT_EQ(text("finalx.totalscore"), "Total Score: 19000");
    EXPECT_EQ(text("finalx.highscorex"), "Highscore: 90000");
    EXPECT_EQ(text("showchoco.choco"), "+327");
    EXPECT_EQ(state().doublespeed, Flag::Off);
}

TEST_F(CapsuleGame, LeavingEarlyKeepsTheUnitsAndForfeitsTheRest) {
    win(1);
    tap("exitbt");
    tick();
    // The unit's two levels are stored already, while the chocolates and the score count only once
    // the game is finished.
    EXPECT_EQ(storage.valueOf("c10"), 2);
    EXPECT_EQ(state().chocolateBalance(), 0);
    EXPECT_EQ(state().highscore[1], 0);
    EXPECT_THAT(game().scene.loops.order(), Not(Contains("loopx")));
}

}  // namespace
}  // namespace mirakosu
