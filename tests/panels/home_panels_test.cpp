/*
 * Checks the panels that open over the home screen: gem grant, rating, news, options, statistics,
 * credits, reset and exit. Each test starts at home after the tutorial, taps its way through, and
 * compares views, texts, state and the recorded platform calls. Reading those calls empties the
 * record, so a bare calls() marks the point from which the next expectation counts.
 */
#include "support/play_test.h"

namespace mirakosu {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class HomePanels : public PlayTest {
protected:
    HomePanels() { reachHomeAfterTutorial(); }

    void promptForRating() {
        // Arming alone shows nothing; the tap on the home button brings the panel up.
        state().rater = RatePrompt::Armed;
        tap("homebt");
        calls();
    }

    void leaveAndReturn() {
        game().deactivate();
        game().activate();
    }
};

TEST_F(HomePanels, PanelsThatOpenTogetherAreClosedInTurn) {
    // These fields and the armed rating make three panels open on one arrival at home. The 5 gems
    // held are part of the 65 on show, the other 60 being the grant.
    state().gems() = 5;
    state().gemGrantMarker() = 0;
    state().opennews = Flag::Off;
    promptForRating();
    EXPECT_EQ(text("megashow.ticketsg"), "x65");

    const std::vector<std::string> frontToBack{"claimticketsbt", "laterbt", "shownews.closebt",
                                               "optionsbt"};
    // Each pass shows that the next button is still covered, then taps the front one. The loop
    // ends one short because it reads button[1], which leaves the options button untapped for the
    // check below.
    for (auto button = frontToBack.begin(); button + 1 != frontToBack.end(); ++button) {
        EXPECT_FALSE(canTap(button[1])) << *button;
        EXPECT_FALSE(visible("char1"));
        tap(*button);
    }
    EXPECT_TRUE(canTap("optionsbt"));
    EXPECT_TRUE(visible("char1"));
}

TEST_F(HomePanels, RatingPaysOnceOnTheReturn) {
    promptForRating();
    tap("gobt");
    EXPECT_THAT(calls(), ElementsAre("play clickxx", "open_url " + settings.storePage));
    EXPECT_EQ(state().gems(), 0);

    leaveAndReturn();
    // A second return finds the reward already paid, so the balance stays at 50.
    leaveAndReturn();
    EXPECT_EQ(state().gems(), 50);
    tap("rategame.closebt");
    promptForRating();
    EXPECT_EQ(view("rategame"), 1);
}

TEST_F(HomePanels, DecliningToRatePaysNothingAndEndsTheAsking) {
    promptForRating();
    tap("gobt");
    // Declining comes after the store was opened, so it must also cancel the reward that the
    // return would have paid.
    tap("laterbt");
    leaveAndReturn();
    tap("homebt");
    EXPECT_EQ(state().gems(), 0);
    EXPECT_EQ(view("rategame"), 1);
}

TEST_F(HomePanels, TheNewsLeadsToItsCaseAndWaitsAtHome) {
    tap("newsbt");
    tap("bt4");
    tap("openbt");
    EXPECT_THAT(calls(), Contains("open_url " + settings.socialPage));
    // Held without a release, so that the pressed look can be seen before the button acts.
    press("backbt");
    EXPECT_EQ(view("news.backx"), 2);
    release("backbt");
    tap("bt1");
    tap("opencasebt");
    EXPECT_EQ(game().shown(), Screen::CapsuleGame);
    EXPECT_EQ(state().gachacase, 17);

    // The case was entered from the news, yet leaving it lands on its own page of the choice. The
    // news panel is still open at home and has to be closed before the character shows.
    tap("exitbt");
    EXPECT_EQ(game().shown(), Screen::CaseChoice);
    EXPECT_EQ(state().page, 5);
    tap("homebt");
    tap("shownews.closebt");
    EXPECT_TRUE(visible("char1"));
}

TEST_F(HomePanels, EachSwitchShowsItsFieldAndMakesItsOwnSound) {
    struct Case {
        const char* button;
        std::vector<std::string> first;
        std::vector<std::string> second;
    };
    tap("optionsbt");
    calls();
    for (const auto& [button, first, second] : {
             // The first list is heard on the way to view 2, the second on the way back to view 1.
             // The effects switch is silent as it mutes and clicks as it unmutes. Each case ends
             // where it began, so the next one starts from the same settings.
             Case{"bgmbt", {"play clickxx", "stop"}, {"play clickxx", "play menumusic"}},
             Case{"sfxbt", {}, {"play clickxx"}},
             Case{"voicebt", {"play mirakosuv"}, {}},
             Case{"lagbt", {"play clickxx"}, {"play clickxx"}},
         }) {
        SCOPED_TRACE(button);
        tap(button);
        tick();
        EXPECT_EQ(view(button), 2);
        EXPECT_EQ(calls(), first);
        EXPECT_EQ(clip("char3.char").playing(), !state().lowAnimation());
        tap(button);
        tick();
        EXPECT_EQ(view(button), 1);
        EXPECT_EQ(calls(), second);
    }
    EXPECT_EQ(view("char3.char"), 2);
}

TEST_F(HomePanels, TheStatisticsCountWinsAndEveryTier) {
    // Each tier fills its own decimal place, so 1 + 20 + 300 + 4000 = 4321 would show at once
    // which tier was left out.
    state().rarepulls = 1;
    state().superrarepulls = 20;
    state().ultrararepulls = 300;
    state().megaRarePulls() = 4000;
    state().totallosses = 7;
    // Lies beyond the 180 units that count, so the total must stay at 6.
    state().c[181] = 1;
    tap("statsbt");
    std::vector<std::string> lines;
    for (Int line = 1; line <= 9; ++line) lines.push_back(text(scene::numbered("t", line)));
    EXPECT_THAT(lines,
                ElementsAre("Total Units: 6/180", "Total Pulls: 4321", "Total Common: 0",
                            "Total Rares: 1", "Total Super Rares: 20", "Total Ultra Rares: 300",
                            "Bosses Defeated: 0", "Total Losses: 7", "Total Mega Rares: 4000"));
}

TEST_F(HomePanels, AResetNeedsConfirmingAndOutlastsTheRun) {
    state().gems() = 77;
    tap("optionsbt");
    tap("resetbt");
    tap("nobt");
    EXPECT_EQ(state().gems(), 77);

    tap("resetbt");
    tap("yesbt");
    EXPECT_EQ(game().shown(), Screen::Title);
    EXPECT_EQ(state().gems(), 0);
    restart();
    // The fixture began with the tutorial finished, so step 2 after a restart shows that the reset
    // reached storage and not just memory.
    EXPECT_EQ(state().tutorial, 2);
}

TEST_F(HomePanels, TheOptionsLeadToTheCreditsTheAlbumAndOut) {
    tap("optionsbt");
    tap("creditsbt");
    tap("credits.closebt");
    tap("collectionbt");
    EXPECT_EQ(game().shown(), Screen::Collection);
    EXPECT_THAT(game().scene.loops.order(), testing::Not(Contains("loopf")));

    tap("homebt");
    tap("optionsbt");
    tap("exitbt");
    // Emptied here so that the confirming tap is shown to exit without a sound or any other call.
    calls();
    tap("yesbt2");
    EXPECT_TRUE(player->recorder.exitRequested());
    EXPECT_THAT(calls(), IsEmpty());
}

}  // namespace
}  // namespace mirakosu
