/*
 * Walks the menus between the home screen and a battle by tapping their buttons, then checks the
 * screen reached, the texts shown and the sounds or service requests made. Progress is written
 * straight into the state before a screen is entered, since goTo() or the tap that opens it is
 * what puts locks and levels on show. calls() hands over what was recorded and empties the record,
 * so a bare call discards the noise of earlier taps.
 */
#include "data/raid_stages.h"
#include "support/play_test.h"

namespace mirakosu {
namespace {

using scene::numbered;
using testing::ElementsAre;
using testing::IsEmpty;

struct BattleMenus : PlayTest {
    BattleMenus() { reachHomeAfterTutorial(); }

    // The first stage that takes no touch, or 6 if all do.
    Int firstLockedStage(QuestId quest) {
        // Goes by touch handlers and then checks the padlocks against them, so the two cannot
        // drift apart. With 4 as the first closed stage, locks 2 and 3 must be hidden and 4 and 5
        // visible.
        state().queststage = quest;
        game().goTo(Screen::QuestStages);
        Int stage = 1;
        while (stage <= stagesPerQuest && clip(numbered("queststg", stage)).hasHandler()) ++stage;
        for (Int other = 2; other <= stagesPerQuest; ++other) {
            EXPECT_EQ(visible(numbered("lockstg", other)), other >= stage);
        }
        return stage;
    }
};

TEST_F(BattleMenus, EachModeButtonSpeaksAndLeadsToItsScreen) {
    struct Road {
        const char* button;
        BattleMode mode;
        Screen screen;
        std::vector<std::string> sounds;
    };
    state().voiceSwitch() = number(Flag::On);
    // With effects muted, a click cannot mix with the voices, and the expected lists hold voices
    // alone.
    state().mutesfx = Flag::On;
    for (const Road& road : std::vector<Road>{
             {"raidbt", BattleMode::Raid, Screen::RaidStages, {"play raidv"}},
             {"questbt", BattleMode::Quest, Screen::QuestList, {"play questv"}},
             {"timebt", BattleMode::TimeAttack, Screen::SquadSelect, {"play timev"}},
             {"survivalbt", BattleMode::Survival, Screen::SquadSelect, {"play survivalv"}},
             {"eequestbt", BattleMode::Quest, Screen::QuestStages, {}}}) {
        tap("battlebt");
        calls();
        tap(road.button);
        EXPECT_EQ(state().battlemode, road.mode);
        EXPECT_EQ(game().shown(), road.screen);
        EXPECT_EQ(calls(), road.sounds);
    }
    tap("backbtaa");
    EXPECT_EQ(game().shown(), Screen::EventPage);
}

TEST_F(BattleMenus, RecordsLeaveOutWhatANewSaveStartsWith) {
    state().bestTimeAttack() = 12;
    state().bestSurvival() = 34;
    tap("battlebt");
    EXPECT_THAT((std::vector{text("hss1"), text("hss2"), text("hss3"), text("hss4")}),
                ElementsAre("0", "12", "34", "0"));
}

TEST_F(BattleMenus, TheTutorialHasNoWayBackAndCountsOnlyTheFirstRaidStage) {
    // At step 18 both back buttons are dead, and choosing stage 2 opens squad selection without
    // moving the step. Stage 1 moves it to 19 and the start of the battle to 20.
    state().tutorial = 18;
    game().goTo(Screen::RaidStages);
    tap("backbtab");
    EXPECT_THAT(calls(), IsEmpty());
    tap("stagebt2");
    tap("backbtaaa");
    EXPECT_EQ(game().shown(), Screen::SquadSelect);
    EXPECT_EQ(state().tutorial, 18);

    game().goTo(Screen::RaidStages);
    tap("stagebt1");
    EXPECT_EQ(state().tutorial, 19);
    tap("startbattlebt");
    EXPECT_EQ(state().tutorial, 20);
}

TEST_F(BattleMenus, AWinAtTheLastRaidLevelShowsNoLevelBeyondIt) {
    state().stage[2] = maxRaidLevel;
    tap("battlebt");
    tap("raidbt");
    tap("stagebt2");
    tap("startbattlebt");
    tick();
    // Emptying the boss's HP directly wins the raid without playing it out. A win would raise the
    // level, but 999 is the ceiling, while the untouched stage 1 still shows 1.
    state().enemyhp = 0;
    tickUntil([&] { return visible("winner.selectstagebt"); });
    tap("winner.selectstagebt");
    EXPECT_EQ(game().shown(), Screen::RaidStages);
    EXPECT_EQ(text("stage2x"), "Level: 999");
    EXPECT_EQ(text("stage1x"), "Level: 1");
}

TEST_F(BattleMenus, AQuestOpensOnceTheOneBeforeIsCleared) {
    state().questProgress() = 5;
    game().goTo(Screen::QuestList);
    EXPECT_TRUE(visible("lockstage2"));
    tap("questbt2");
    EXPECT_THAT(calls(), IsEmpty());

    // Progress counts stages across all quests, five to a quest, so quest 2 begins at (2 - 1) * 5
    // + 1 = 6.
    state().questProgress() = 6;
    game().goTo(Screen::QuestList);
    EXPECT_FALSE(visible("lockstage2"));
    EXPECT_TRUE(visible("lockstage3"));
    tap("questbt2");
    EXPECT_EQ(view("banna"), 2);
    EXPECT_EQ(view("stgz5.char"), 20);
    EXPECT_EQ(text("stgz5.lvlx"), "30");
    EXPECT_EQ(text("stgz5.xpx"), "200");
}

TEST_F(BattleMenus, StagesOpenUpToTheFrontier) {
    // Overall stage 8 is quest 2, stage 3, which makes stage 4 the first closed one. Quest 1 is
    // fully open, and quest 3 still leaves its first stage open although it lies past the
    // frontier.
    state().questProgress() = 8;
    EXPECT_EQ(firstLockedStage(1), 6);
    EXPECT_EQ(text("stgz1.namex"), "Byte-sized Bo");
    EXPECT_EQ(firstLockedStage(2), 4);
    EXPECT_EQ(firstLockedStage(3), 2);
    EXPECT_EQ(firstLockedStage(eventQuest), 2);
    // The event keeps its own progress, counted one lower: a value of 4 already opens stage 5.
    state().eventProgress() = 4;
    EXPECT_EQ(firstLockedStage(eventQuest), 6);
}

TEST_F(BattleMenus, TheEventPageReportsAllChocolatesEverEarned) {
    state().chocolateBalance() = 40;
    // The two amounts differ so that a mix-up shows: the leaderboard must receive the 900 earned,
    // not the 40 still held.
    state().chocolatesEarned() = 900;
    tap("homeeventbt");
    EXPECT_EQ(text("eventbox.choco"), "40");
    EXPECT_EQ(text("eventbox.totalchoco"), "900");
    tap("eleaderbt");
    const std::string board = settings.gamesServiceIds.board(boards::chocolatesEarned().role);
    EXPECT_THAT(calls(), ElementsAre("play clickxx", "submit " + board + " 900", "play clickxx",
                                     "show_board " + board));
    tap("egachabt");
    EXPECT_EQ(game().shown(), Screen::CapsuleGame);
    EXPECT_EQ(state().gachacase, 18);
}

TEST_F(BattleMenus, OddSavedValuesBreakNoScreen) {
    // Below range, zero, past the 180 units of the catalogue, and too large for 32 bits. Each is
    // tried as the squad number as well, and then with squad 1, so that bad units are also reached
    // through a good squad.
    for (const Int odd : {Int{-5}, Int{0}, Int{201}, Int{1} << 40}) {
        for (const Int squad : {odd, Int{1}}) {
            state().squad = squad;
            state().unit.fill(odd);
            state().stage.fill(odd);
            for (const Int value : {12, 13, 17, 21, 28, 63}) state().o[value] = odd;
            for (const auto& road : std::vector<std::vector<const char*>>{
                     {"battlebt", "raidbt", "stagebt6", "prevsquadbt2"},
                     {"battlebt", "questbt", "questbt1", "queststg1", "nextsquadbt2"}}) {
                for (const char* button : road) {
                    tap(button);
                    // The tick matters as much as the tap, since a screen also reads the saved
                    // values when it refreshes.
                    tick();
                }
                EXPECT_EQ(game().shown(), Screen::SquadSelect);
            }
        }
    }
}

}  // namespace
}  // namespace mirakosu
