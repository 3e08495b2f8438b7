/*
 * Taps squad slots and units on the units screen and checks which entry of unit[] changes and when
 * the clips follow. A slot is chosen first, then a unit; the placement takes effect on the next
 * tick, so the tests tick before reading the state.
 */
#include "support/play_test.h"

namespace mirakosu {
namespace {

using testing::ElementsAre;

class UnitsTest : public PlayTest {
protected:
    UnitsTest() {
        reachHomeAfterTutorial();
        state().c[5] = 250;
        tap("unitsbt");
        tick();
        // Drops the calls made on the way here, so tests see only the sounds of their own taps.
        calls();
    }
};

TEST_F(UnitsTest, PlacedUnitIsDrawnOnTheTickAfterItsPlacement) {
    tap("s3");
    tap("us5");
    tick();
    EXPECT_EQ(state().unit[3], 5);
    EXPECT_EQ(view("s3"), 21);
    EXPECT_TRUE(visible("insquad5"));
    EXPECT_THAT(calls(), ElementsAre("play clickxx", "play clickxx"));

    // The state already holds unit 5, but the slot shows it only after this second tick.
    tick();
    EXPECT_EQ(view("s3"), 5);
    EXPECT_EQ(text("s3.lvl"), "250");
    EXPECT_EQ(view("selected"), 6);
}

TEST_F(UnitsTest, PlacementsOfOneTickMayPutOneUnitInSeveralSlots) {
    tap("s2");
    tap("us5");
    // The choice of slot 2 is still up within the same tick, so this unit replaces the 5 tapped
    // before it.
    tap("us1");
    tap("s3");
    tap("us1");
    tick();
    EXPECT_EQ(state().unit[1], 1);
    EXPECT_EQ(state().unit[2], 1);
    EXPECT_EQ(state().unit[3], 1);
    EXPECT_EQ(calls().size(), 4);
    EXPECT_TRUE(visible("insquad1"));
    EXPECT_FALSE(visible("insquad5"));
}

TEST_F(UnitsTest, GridShowsLiveLevelsAndSquadSlotsTheirCopyUntilARefresh) {
    state().c[1] = 12000;
    tick();
    EXPECT_EQ(text("us1.lvl"), "12000");
    EXPECT_EQ(text("s1.lvl"), "1");

    // Going to the next squad and back refreshes the same squad, and 12000 is then capped at 9999.
    tap("nextsquadbt");
    tap("prevsquadbt");
    tick();
    EXPECT_EQ(text("us1.lvl"), "9999");
    EXPECT_EQ(text("s1.lvl"), "9999");
}

TEST_F(UnitsTest, LockedUnitUsesTheChoiceUpAndNoChoicePlacesNothing) {
    EXPECT_EQ(clip("us4").viewLabel(), "u");
    tap("s2");
    tap("us4");
    tick();
    tap("us5");
    tick();
    EXPECT_EQ(state().unit[2], 11);
    EXPECT_EQ(state().selectchar, 0);
}

TEST_F(UnitsTest, ChoiceSurvivesPagingAndTakesTheSquadAndPageShown) {
    state().c[175] = 3;
    tap("s2");
    tap("prevsquadbt");
    tap("us5");
    tap("prevbt");
    tick();
    // Slot and unit are worked out at the tick from what is shown then: slot 2 becomes entry 27,
    // and the fifth unit on the page becomes 175.
    EXPECT_EQ(state().unit[27], 175);
    EXPECT_EQ(state().unit[2], 11);
    EXPECT_FALSE(visible("insquad1"));
}

TEST_F(UnitsTest, TutorialSetsTheScreenUpAndCountsItsTwoSteps) {
    state().tutorial = 10;
    state().unit[1] = 5;
    state().squad = 4;
    tap("unitsbt");
    EXPECT_EQ(state().unit[1], 1);

    state().tutorial = 12;
    tap("s1");
    tap("us2");
    tick();
    // Entry 1 is changed although squad was set to 4, so opening the screen in the tutorial also
    // went back to the first squad.
    EXPECT_EQ(state().unit[1], 2);
    EXPECT_EQ(state().tutorial, 14);
}

}  // namespace
}  // namespace mirakosu
