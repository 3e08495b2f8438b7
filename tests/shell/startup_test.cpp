/*
 * Follows the player from the boot screen through the title to home, and checks what passing
 * through home sets off: score submissions, the gem grant, forwarding to another screen, and
 * music. Most checks compare calls(), which empties its list, so an expectation covers only what
 * happened since the list was last taken. State that must differ on arrival is set after
 * "opening", which loads the record, and before "touchx", which leads home.
 */
#include <set>

#include "shell/state/fields.h"
#include "support/play_test.h"

namespace mirakosu {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

using StartupTest = PlayTest;

TEST_F(StartupTest, NewPlayerPassesBootAndTitleToHome) {
    tap("opening");
    EXPECT_THAT(calls(), ElementsAre("sign_in", "stop", "play menumusic"));
    EXPECT_EQ(view("fadex"), 8);
    EXPECT_TRUE(visible("restoreebt"));

    tap("touchx");
    EXPECT_THAT(calls(), ElementsAre("play clickxx", "submit total_pulls 0", "submit raid_levels 6",
                                     "submit chocolates_earned 0", "submit player_level 0",
                                     "submit quests_cleared 0"));
    EXPECT_THAT(game().scene.loops.order(),
                ElementsAre("loopsave", "loopgexxx", "loopxxx", "dataloop"));
    EXPECT_EQ(state().tutorial, 2);
    EXPECT_EQ(state().gems(), 0);
}

TEST_F(StartupTest, EveryFieldHasOneName) {
    std::set<std::string> names;
    for (const Field& field : allFields(state())) {
        // insert() reports false in second for a name already in the set, so a duplicate fails
        // here and is printed.
        EXPECT_TRUE(names.insert(field.name).second) << field.name;
    }
    EXPECT_THAT(names, IsSupersetOf({"a9prize", "hp", "hp5", "prize10", "o200"}));
    EXPECT_EQ(savedFields(state()).size(), 484);
}

TEST_F(StartupTest, GemGrantIsPaidOnceAfterTheTutorial) {
    tap("opening");
    state().tutorial = finishedTutorial;
    Int stage = 0;
    // The increment comes before the index, so the six levels go to stage[1] through stage[6] and
    // entry 0 is left alone.
    for (const Int level : {10, 20, 5, 4, 1, 1}) state().stage[++stage] = level;
    tap("touchx");
    // A second arrival at home would raise the gems above 67 if the grant were paid again.
    game().goTo(Screen::Home);
    EXPECT_EQ(state().gems(), 67);
    EXPECT_EQ(view("megashow"), 2);
    EXPECT_EQ(view("shownews"), 2);
}

TEST_F(StartupTest, HomeForwardsAndStillRunsItsLastSteps) {
    reachHomeAfterTutorial();
    state().rarepulls = 1000;
    // The two counts add up to 10,000, so unlocking pulls_10000 would show that they had been
    // summed. The 1,000 sits exactly on the lower threshold and must be enough for it.
    state().megaRarePulls() = 9000;
    const std::pair<Int, Screen> routes[] = {
        {2, Screen::CaseChoice}, {3, Screen::RaidStages}, {4, Screen::SquadSelect},
        {5, Screen::Units},      {7, Screen::BattlePick}, {9, Screen::QuestStages},
        {8, Screen::Home},
    };
    for (const auto& [target, screen] : routes) {
        game().returnTo(ReturnTarget{target});
        EXPECT_EQ(game().shown(), screen);
        EXPECT_EQ(state().backx, ReturnTarget::Home);
        // Kept in a variable because a second calls() would come back empty and make the
        // Not(Contains) check pass for nothing.
        const auto made = calls();
        EXPECT_THAT(made, Contains("unlock pulls_1000"));
        EXPECT_THAT(made, Not(Contains("unlock pulls_10000")));
    }
}

TEST_F(StartupTest, BattleTabLeadsStraightToTheRaidsUntilStepTwenty) {
    reachHomeAfterTutorial();
    state().battlemode = BattleMode::Survival;
    state().tutorial = 18;
    tap("battlebt");
    EXPECT_EQ(game().shown(), Screen::RaidStages);
    EXPECT_EQ(state().battlemode, BattleMode::Raid);
    // Nothing is set between the two taps: the first one, made at step 18, is what lets the second
    // reach the pick.
    tap("battlebt");
    EXPECT_EQ(game().shown(), Screen::BattlePick);
}

TEST_F(StartupTest, ReturnFromTheBackgroundRestartsTheScreensTrack) {
    game().deactivate();
    game().activate();
    // The boot screen has no track yet, so coming back starts none.
    EXPECT_THAT(calls(), ElementsAre("stop"));

    reachHomeAfterTutorial();
    state().gachacase = 8;
    const std::pair<Screen, const char*> tracks[] = {
        {Screen::Skills, "play menumusic"},
        {Screen::CapsuleGame, "play hauntedx"},
        {Screen::MegaLobby, "play megaxx"},
    };
    for (const auto& [screen, track] : tracks) {
        game().goTo(screen);
        game().deactivate();
        // Drops the calls made by changing screen and going to the background, so that the list
        // after activate() holds the restarted track alone.
        calls();
        const Int playTime = state().totaltime;
        // Ticks spent in the background must not count as play time.
        tick(5);
        game().activate();
        EXPECT_THAT(calls(), ElementsAre(track));
        EXPECT_EQ(state().totaltime, playTime);
    }
}

TEST_F(StartupTest, VoicesFollowTheirOwnSwitch) {
    reachHomeAfterTutorial();
    state().mutesfx = Flag::On;
    tap("skillbt");
    EXPECT_THAT(calls(), IsEmpty());
    // Effects are still muted here, so the voice is heard without the click that other taps add.
    state().voiceSwitch() = number(Flag::On);
    tap("skillbt");
    EXPECT_THAT(calls(), ElementsAre("play skillsf"));
}

TEST_F(StartupTest, AdFailureLastsForTheRun) {
    EXPECT_EQ(state().app, Flag::On);
    reachHome();
    player->recorder.failAd();
    EXPECT_EQ(state().app, Flag::Off);
}

TEST_F(StartupTest, ReloadTransitionDropsWhatWasNotSaved) {
    reachHomeAfterTutorial();
    state().gems() = 7;
    state().gachacase = 4;
    // Starts the transition directly; the reload it ends in reads the record again, where the 7
    // gems never arrived. gachacase is left untouched by that reload.
    clip("backtransition_2").play(1);
    EXPECT_EQ(tickUntil([&] { return game().shown() == Screen::Title; }), 58);
    EXPECT_EQ(state().gems(), 0);
    EXPECT_EQ(state().gachacase, 4);
}

}  // namespace
}  // namespace mirakosu
