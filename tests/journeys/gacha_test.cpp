/*
 * Plays the capsule cases and the mega pull by tapping, on auto and by hand. The fixture starts
 * each test on the home screen, and waitFor ticks the game until a clip shows, which is how the
 * tests keep step with animations before the next tap. Scores and pull counts are checked after a
 * restart, the rest on the spot.
 */
#include "support/play_test.h"

namespace mirakosu {
namespace {

using scene::numbered;
using testing::Contains;
using testing::ElementsAre;

class GachaJourney : public PlayTest {
protected:
    GachaJourney() { reachHomeAfterTutorial(); }

    void waitFor(std::string_view path) {
        tickUntil([&] { return visible(path); });
    }

    void playOnAuto() {
        tap("x2bt");
        tap("autobt");
        waitFor("retrybt");
    }
};

TEST_F(GachaJourney, EveryCaseIsPlayedAndItsBestScoreKept) {
    tap("gachacasebt");
    for (Int gachaCase = 1; gachaCase <= caseCount; ++gachaCase) {
        // The buttons are numbered 1 to 4 on each page: case 6 gives (6 - 1) % 4 + 1 = 2. The page
        // turns only after every fourth case, so casebt must come back to the page it was left
        // from.
        tap(numbered("gachabt", (gachaCase - 1) % 4 + 1));
        playOnAuto();
        tap("casebt");
        if (gachaCase % 4 == 0) tap("viewmorebt");
    }
    restart();
    for (Int gachaCase = 1; gachaCase <= caseCount; ++gachaCase) {
        EXPECT_GE(state().highscore[gachaCase], 10'000) << gachaCase;
    }
    EXPECT_EQ(state().totalPulls() + state().megaRarePulls(), 180);
}

TEST_F(GachaJourney, APlayerReadsUpSpinsByHandSharesAndRetries) {
    tap("newcasebt1");
    for (const char* control : {"leaderboardbt", "helpbt", "help", "prizesbt", "prizes", "p10"})
        tap(control);
    tick();
    EXPECT_THAT(calls(), Contains("show_board case_13"));
    EXPECT_EQ(text("unitshow.namex"), "Amorie");
    tap("tapper");
    for (Int spin = 1; spin <= spinsPerGame; ++spin) {
        tap("gachabt");
        waitFor("prizenum");
        tap("award");
    }
    waitFor("tweetbt");
    // Drops the calls recorded up to now, since the check below lists exactly those that the next
    // two taps make.
    calls();
    tap("tweetbt");
    tap("finalx.leaderboardbt");
    EXPECT_THAT(calls(), ElementsAre("play clickxx",
                                     "share I have a highscore of " + text("scorex") +
                                         " for the Valentine Sweetheart Case in Mirakosu! " +
                                         settings.storePage + " #Mirakosu",
                                     "play clickxx", "sign_in", "show_board case_13"));
    tap("retrybt");
    EXPECT_EQ(view("ticketsx"), 10);
    EXPECT_TRUE(canTap("gachabt"));
}

TEST_F(GachaJourney, EachWayOutOfTheResultsLeadsToItsScreen) {
    constexpr std::pair<const char*, Screen> ways[] = {{"exitbt", Screen::CaseChoice},
                                                       {"menubt", Screen::Home},
                                                       {"unitsbt", Screen::Units},
                                                       {"battlebt", Screen::RaidStages}};
    for (const auto& [button, screen] : ways) {
        tap("gachacasebt");
        tap("gachabt1");
        playOnAuto();
        tap(button);
        EXPECT_EQ(game().shown(), screen) << button;
    }
}

TEST_F(GachaJourney, ThreeMegaPullsByHandFastAndInstant) {
    // Three pulls at 2 gems each leave 7 - 6 = 1, so the last tap on gachabtg cannot pay for a
    // fourth and x1 stays on show.
    state().gems() = 7;
    tap("newcasebt2");
    tap("gachabtg");
    for (Int card = 1; card <= megaCards; ++card) {
        tap(numbered("re", card));
        tick();
    }
    // Each round first waits for the pull before it to end, then starts another with btbt2 and
    // hurries it with one or two taps.
    for (const int hurries : {1, 2}) {
        waitFor("showchoco");
        tap("re5");
        tick();
        EXPECT_EQ(view("creveal.char"), view("pp5.prize"));
        tap("btbt2");
        for (int i = 0; i < hurries; ++i) tap("btbt1");
    }
    waitFor("showchoco");
    tap("btbt1");
    tap("gachabtg");
    EXPECT_EQ(text("ticketsg"), "x1");
    tap("backbtg");
    EXPECT_EQ(game().shown(), Screen::Home);
}

}  // namespace
}  // namespace mirakosu
