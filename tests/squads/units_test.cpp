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

    tick();
    EXPECT_EQ(view("s3"), 5);
    EXPECT_EQ(text("s3.lvl"), "250");
    EXPECT_EQ(view("selected"), 6);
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
    EXPECT_EQ(state().unit[1], 2);
    EXPECT_EQ(state().tutorial, 14);
}

}  // namespace
}  // namespace mirakosu
