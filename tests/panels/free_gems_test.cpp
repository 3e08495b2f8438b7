/*
 * Plays the free-gems panel through simulated taps and ticks on a save that is past the tutorial,
 * and judges it by the gem balance, the words on show and the recorded platform calls. Most cases
 * set the save's fields directly, open the panel, then measure what a burst of taps brings in.
 * Video rewards take another path: the tap sends a request, and the gems come when the app is
 * deactivated and activated again.
 */
#include "support/play_test.h"

namespace mirakosu {
namespace {

using testing::ElementsAre;

class FreeGems : public PlayTest {
protected:
    FreeGems() { reachHomeAfterTutorial(); }

    void open() {
        tap("freegemsbt");
        tick(2);
        // Reading the calls also empties the record, so a later check sees just what followed the
        // opening.
        calls();
    }

    // What tapping the button again and again brings in.
    Int gemsFrom(const std::string& button, Int rounds = 3) {
        // Each round taps twice before the tick, so a claim that could pay again within one tick,
        // or on a later one, would show in the sum. Three rounds on the gift make six taps and
        // still bring 50.
        const Int before = state().gems();
        for (Int round = 0; round < rounds; ++round) {
            tap(button);
            tap(button);
            tick();
        }
        return state().gems() - before;
    }
};

TEST_F(FreeGems, TheGiftPaysOnceInTheLifeOfASave) {
    open();
    EXPECT_EQ(text("obj1"), "Claim 50 gems for the New Update!");
    EXPECT_EQ(gemsFrom("claimbt1"), 50);
    EXPECT_THAT(calls(), ElementsAre("play victoryx", "flush"));
    EXPECT_EQ(text("obj1"), "Check back next update for free gems!");
    EXPECT_TRUE(visible("cant1"));

    restart();
    open();
    EXPECT_EQ(gemsFrom("claimbt1"), 0);
}

TEST_F(FreeGems, AnObjectivePaysOnceAndOnlyWhenItIsMet) {
    struct Case {
        Int row;
        // Refers to the live save, so assigning through it in the loop changes the state even
        // though the case itself is const.
        Int& field;
        Int enough;
        Int gems;
        const char* next;
    };
    // With units 1 to 9 set, c[10] alone decides the second row: at 0 it pays nothing, at 1 it
    // pays 5.
    for (Int unit = 1; unit <= 9; ++unit) state().c[unit] = 1;
    open();
    for (const auto& [row, field, enough, gems, next] : {
             Case{2, state().c[10], 1, 5, "Collect all units from 'World Element'"},
             Case{3, state().questProgress(), 6, 5, "Clear all quests from 'World Element'"},
             Case{4, state().totalwins, 56, 3, "Complete 100 total elemental raids"},
         }) {
        SCOPED_TRACE(next);
        const std::string button = scene::numbered("claimbt", row);
        // One short of the goal comes first. In the fourth row 55 wins pay nothing and 56 pay 3,
        // once, because the row then asks for 100 raids.
        field = enough - 1;
        EXPECT_EQ(gemsFrom(button), 0);

        field = enough;
        tick(2);
        EXPECT_FALSE(visible(scene::numbered("cant", row)));
        EXPECT_EQ(gemsFrom(button), gems);
        EXPECT_TRUE(visible(scene::numbered("cant", row)));
        EXPECT_EQ(text(scene::numbered("obj", row)), next);
    }
}

TEST_F(FreeGems, EveryObjectiveComesToAnEnd) {
    state().c.fill(1);
    state().questProgress() = 61;
    state().totalwins = 5000;
    open();
    EXPECT_EQ(text("raidsx"), "Raids: 4994");
    // Fifty rounds outlast each list, so the sums stop at 90, 60 and 120 gems.
    EXPECT_EQ(gemsFrom("claimbt2", 50), 18 * 5);
    EXPECT_EQ(gemsFrom("claimbt3", 50), 12 * 5);
    EXPECT_EQ(gemsFrom("claimbt4", 50), 40 * 3);
    EXPECT_EQ(text("obj2"), "All units collected!");
    EXPECT_EQ(text("obj3"), "All Quests Completed!'");
    EXPECT_EQ(text("obj4"), "All Raids cleared!");
}

TEST_F(FreeGems, StepsThatNoSaveShouldHoldPayNothing) {
    state().c.fill(1);
    open();
    // Owning every unit would meet any real collecting step, so it is the step's value that
    // withholds the pay.
    for (const Int step : {0, -7, 2'000'000'000}) {
        state().collectObjective() = state().questObjective() = state().raidObjective() = step;
        tick();
        EXPECT_EQ(gemsFrom("claimbt2") + gemsFrom("claimbt3") + gemsFrom("claimbt4"), 0) << step;
    }
}

TEST_F(FreeGems, AVideoPaysOnTheReturnAndThenCoolsDown) {
    open();
    tap("freegembt");
    tick();
    EXPECT_THAT(calls(), ElementsAre("show_ad"));
    EXPECT_FALSE(canTap("freegems.closebt"));
    EXPECT_EQ(state().gems(), 0);

    game().deactivate();
    game().activate();
    EXPECT_EQ(state().gems(), 2);
    EXPECT_EQ(text("yougot"), "+2");

    tick(15);
    EXPECT_EQ(text("timex"), "Time Remaining: 30");
    tap("freegembt");
    tick();
    EXPECT_EQ(text("timex"), "Time Remaining: 29");
    EXPECT_EQ(state().videoad, Request::Idle);
    // The wait is 15 + 1 + 884 = 900 ticks, 30 to each of the 30 units shown. With 885 left the
    // text still reads 30, and with 884 it reads 29, so it rounds to the nearest.
    EXPECT_EQ(tickUntil([this] { return !visible("cant5"); }), 884);
}

TEST_F(FreeGems, AVideoThatNeverCameIsPaidOnAnyScreen) {
    open();
    tap("freegembt");
    tickUntil([this] { return state().videoad == Request::Pending && canTap("freegems.closebt"); });
    tap("freegems.closebt");
    EXPECT_TRUE(visible("char1"));
    tap("skillbt");

    // The second return must add nothing to the 2 gems of the first.
    for (int comeback = 0; comeback < 2; ++comeback) {
        game().deactivate();
        game().activate();
    }
    EXPECT_EQ(state().gems(), 2);
}

TEST_F(FreeGems, NoVideoIsOfferedOnceTheAdsHaveFailed) {
    player->recorder.failAd();
    open();
    // The timer stands at 0, so it is the failed ad and not a cooldown that refuses the tap.
    EXPECT_EQ(text("timex"), "Time Remaining: 0");
    tap("freegembt");
    EXPECT_EQ(state().getgems, GemRequest::None);
}

}  // namespace
}  // namespace mirakosu
