/*
 * Checks the pages on which a case is chosen: how they slide, when the scores return, and where
 * each button leads. Four buttons serve every page, so the page number and the button together
 * give the case, and page five puts two other screens in its last two places.
 */
#include "support/play_test.h"

namespace mirakosu {
namespace {

class CaseChoice : public PlayTest {
protected:
    CaseChoice() {
        reachHomeAfterTutorial();
        tap("gachacasebt");
    }
};

TEST_F(CaseChoice, TheScoresHideWhileAPageSlidesAndPageFiveHasOnlyTwo) {
    // Case 18 is the second place of page five, four pages of four cases coming before it, so its
    // score must appear in hs2.
    state().highscore[18] = 4200;
    press("viewprevbt");
    EXPECT_EQ(view("casebts.topbt"), 2);
    release("viewprevbt");
    EXPECT_EQ(view("casebts.topbt"), 1);
    // The page number changes as soon as the button is released, before the slide has run, and
    // going back from page one wraps to five.
    EXPECT_EQ(state().page, 5);
    EXPECT_EQ(clip("pageani").viewLabel(), "prev5");

    EXPECT_EQ(tickUntil([&] { return visible("hs2"); }), 14);
    tick();
    EXPECT_EQ(text("hs2.hsx"), "Highscore: 4200");
    EXPECT_FALSE(visible("hs3"));

    tap("viewmorebt");
    tick(15);
    EXPECT_EQ(state().page, 1);
    EXPECT_TRUE(visible("hs4"));
}

TEST_F(CaseChoice, ASecondTapDuringASlideStartsTheNextSlideAtOnce) {
    tap("viewmorebt");
    tick(5);
    tap("viewmorebt");
    EXPECT_EQ(state().page, 3);
    EXPECT_EQ(clip("pageani").viewLabel(), "more2");
    // Counted from the second tap: the new slide runs its full length and not just what was left
    // of the first.
    EXPECT_EQ(tickUntil([&] { return visible("hs1"); }), 13);
}

TEST_F(CaseChoice, AButtonTappedDuringASlideOpensTheCaseBeingSlidIn) {
    state().voiceSwitch() = number(Flag::On);
    tap("viewmorebt");
    calls();
    tap("gachabt4");
    // Page two is already current while it slides in, so its fourth button is case 8.
    EXPECT_EQ(state().gachacase, 8);
    EXPECT_THAT(calls(), testing::ElementsAre("play clickxx", "play hauntedspiritf", "stop",
                                              "play hauntedx"));
    tap("exitbt");
    EXPECT_EQ(clip("pageani").viewLabel(), "page2");
    EXPECT_TRUE(visible("hs1"));
}

TEST_F(CaseChoice, PageFiveLeadsToTheLastCasesTheLobbyAndTheLevelPageAndBack) {
    tap("viewprevbt");
    tick(15);
    calls();
    tap("gachabt3");
    EXPECT_EQ(game().shown(), Screen::MegaLobby);
    EXPECT_EQ(state().backx, ReturnTarget::CaseChoice);
    tap("backbtg");
    EXPECT_EQ(game().shown(), Screen::CaseChoice);
    // Returning from the lobby must not stop what is playing.
    EXPECT_THAT(calls(), testing::Not(testing::Contains("stop")));
    EXPECT_EQ(clip("pageani").viewLabel(), "page5");

    tap("gachabt4");
    EXPECT_EQ(game().shown(), Screen::LevelUp);
    EXPECT_EQ(state().pick, 1);
    tap("backbtggg");
    EXPECT_EQ(game().shown(), Screen::CaseChoice);

    tap("gachabt2");
    EXPECT_EQ(state().gachacase, 18);
    EXPECT_EQ(state().backx, ReturnTarget::CaseChoice);
}

}  // namespace
}  // namespace mirakosu
