/*
 * Tests how raids, quests, survival runs and time attacks end: who wins, what is paid, what is
 * stored and what stays on screen. A test starts a battle, forces its end by writing the state or
 * by quitting, and then advances by ticks, since the end is worked out in a tick and not at the
 * write. Calls to the platform are collected, and reading them empties the list, so an extra read
 * clears away what came before.
 */
#include <ranges>

#include "battle_test.h"
#include "data/quests.h"

namespace mirakosu {
namespace {

using scene::Rect;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

struct Ends : BattleTest {
    bool loopRuns(const std::string& id) {
        // Asks for exactly one entry, so a loop that had been added twice would count as not
        // running.
        return std::ranges::count(game().scene.loops.order(), id) == 1;
    }
};

TEST_F(Ends, ARaidWinPaysMilestonesAndReportsTheLevelFought) {
    // The rows stand at the edges: 10 and 50 pay two gems, 1, 49 and 999 none, and the achievement
    // comes at 50 but not at 49.
    const struct {
        Int level, gems;
        bool achievement;
    } rows[] = {{1, 0, false}, {10, 2, false}, {49, 0, false}, {50, 2, true}, {999, 0, true}};
    for (const auto& [level, gems, achievement] : rows) {
        SCOPED_TRACE(level);
        state().stagenum = 3;
        state().stage[3] = level;
        state().gems() = 0;
        start(BattleMode::Raid);
        state().enemyhp = 0;
        tick();
        EXPECT_EQ(state().gems(), gems);
        EXPECT_EQ(visible("winner.mega"), gems > 0);
        // The total follows the level and is no count of battles: level 10 gives 16 and level 999
        // gives 1005.
        EXPECT_EQ(state().totalwins, level + 6);
        const auto made = calls();
        EXPECT_THAT(made, Contains("submit raid_3 " + std::to_string(level)));
        EXPECT_THAT(made, Contains(StartsWith("unlock")).Times(achievement ? 1 : 0));
        tick();
        EXPECT_EQ(storage.valueOf("stage3"), level + 1);
    }
}

TEST_F(Ends, TheLoopOutlivesADefeatByThirtyFourTicks) {
    start(BattleMode::Raid);
    state().tutorial = 23;
    quit();
    tick();
    EXPECT_EQ(view("winner"), 3);
    EXPECT_EQ(view("battlemenu"), 1);
    // Counted from the tick after the panel came up, not from the quit.
    EXPECT_EQ(tickUntil([&] { return visible("rankbt"); }), 34);
    EXPECT_FALSE(loopRuns("bloopx"));
    EXPECT_EQ(state().tutorial, 24);
    EXPECT_EQ(state().totallosses, 1);

    calls();
    tap("rankbt");
    EXPECT_THAT(calls(), ElementsAre("play clickxx", "sign_in", "show_board raid_1"));
}

TEST_F(Ends, AQuitInTheTickOfTheBossesFallEndsTheBattleOnce) {
    start(BattleMode::Raid);
    state().enemyhp = 0;
    // The boss's HP is already 0 when the player quits, before a tick has seen it. In a raid the
    // win counts; in the quest below the defeat does, and nothing is paid.
    quit();
    // Longer than the 34 ticks by which the loop outlives a defeat, so a second ending would have
    // shown by now.
    tick(40);
    EXPECT_EQ(view("winner"), 2);
    EXPECT_EQ(state().totallosses, 0);

    start(BattleMode::Quest);
    tick();
    state().defeated = 2;
    state().enemyhp = 0;
    quit();
    tick(40);
    EXPECT_EQ(view("winner"), 3);
    EXPECT_EQ(state().totallosses, 1);
    EXPECT_EQ(state().questProgress(), 1);
    EXPECT_EQ(state().experience(), 0);
}

TEST_F(Ends, ARunPaysByTierAndKeepsTheBestCount) {
    // The first row sets the best count of 300, which the lower runs after it must not change. 101
    // and 100 pay the same but stand on either side of the achievement.
    const struct {
        Int defeated, gems, box;
    } rows[] = {{300, 0, 0}, {299, 10, 5}, {101, 4, 2}, {100, 4, 2}, {50, 2, 1}, {49, 0, 0}};
    for (const auto& [defeated, gems, box] : rows) {
        SCOPED_TRACE(defeated);
        state().gems() = 0;
        start(BattleMode::Survival);
        state().defeated = defeated;
        quit();
        tick();
        EXPECT_EQ(state().gems(), gems);
        EXPECT_EQ(visible("winner.mega") ? view("winner.mega") : 0, box);
        EXPECT_EQ(state().bestSurvival(), 300);
        EXPECT_EQ(text("highscorex"), "300");  // beside the panel, the best as it now stands
        EXPECT_THAT(calls(), Contains(StartsWith("unlock")).Times(defeated > 100 ? 1 : 0));
        EXPECT_FALSE(loopRuns("bloopx"));
    }
}

TEST_F(Ends, AnEventStagePaysGemsOnceAndChocolatesEveryTime) {
    state().queststage = eventQuest;
    state().questpick = 5;
    // One short of the picked stage, so the first pass is a first clear and the second a replay.
    state().eventProgress() = 4;
    state().playerLevel() = 999;
    for (const bool first : {true, false}) {
        start(BattleMode::Quest);
        state().expboost = 7;
        clearQuest();
        EXPECT_FALSE(visible("showchoco"));
        tick();
        EXPECT_EQ(text("showchoco.choco"), "+9800");
        EXPECT_EQ(visible("winner.mega"), first);
    }
    // Two clears of 9800 chocolates add up, while the 25 gems are from the first alone.
    EXPECT_EQ(state().gems(), 25);
    EXPECT_EQ(state().chocolatesEarned(), 19'600);
    EXPECT_EQ(state().eventProgress(), 5);
    EXPECT_EQ(state().experience(), 0);
}

TEST_F(Ends, LevelsComeEveryThirdTickWhileThePanelShows) {
    start(BattleMode::Quest);
    state().totalexp = 1050;
    clearQuest();
    EXPECT_TRUE(visible("leev"));
    // A level comes in ticks 1, 4, 7 and 10 after the panel, from 2 up to 5. While some are still
    // owed, the need reads 0.
    for (const char* level : {"Lv.2", "Lv.2", "Lv.2", "Lv.3"}) {
        tick();
        EXPECT_EQ(text("winner.lvlx"), level);
        EXPECT_EQ(text("xpneeded"), "XP Needed:0");
    }
    tick(10);
    EXPECT_EQ(text("winner.lvlx"), "Lv.5");
    EXPECT_EQ(text("xpneeded"), "XP Needed:650");

    // What is left over counts towards the next clear.
    tap("winner.menubt");
    start(BattleMode::Quest);
    clearQuest();
    tick(10);
    EXPECT_EQ(state().playerLevel(), 5);
    EXPECT_EQ(state().skillPoints(), 4);
    // The second clear brings 10 more, taking the need from 650 to 640 without a new level.
    EXPECT_EQ(text("xpneeded"), "XP Needed:640");
}

// The sevenfold fifth event stage, from level 1, brings 24 levels, which the panel shows over
// 72 ticks. Leaving it two ticks in gives them all the same.
TEST_F(Ends, LeavingTheQuestClearEarlyGivesEveryLevelEarned) {
    // The button is copied, because the outer parameter is gone when the returned function runs.
    const auto leaveBy = [&](const char* button) { return [&, button] { tap(button); }; };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"staying", [&] { tickUntil([&] { return state().levelup == LevelUpStep::Idle; }); }},
        {"home", leaveBy("winner.menubt")},
        {"stages", leaveBy("winner.selectstagebt")},
        {"replay", leaveBy("winner.retrystagebt")},
        {"background",
         [&] {
             game().deactivate();
             // Read with no tick in between: going to the background must store the levels at
             // once.
             EXPECT_EQ(storage.valueOf("o15"), 25);
             game().activate();
         }},
        {"exit", [&] { restart(); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        // The ways share one game, so each starts again from level 1.
        state().playerLevel() = 1;
        state().experience() = state().skillPoints() = 0;
        game().goTo(Screen::Home);
        state().queststage = eventQuest;
        state().questpick = 5;
        state().gems() = 2;
        state().battlemode = BattleMode::Quest;
        game().goTo(Screen::QuestStages);
        game().goTo(Screen::SquadSelect);
        tap("expb");
        tap("startbattlebt");
        clearQuest();
        // The 24 levels cost 134'500 of these points, which leaves the 15'300 checked below.
        EXPECT_EQ(state().experience(), 149'800);
        tick(2);
        calls();
        EXPECT_EQ(text("winner.lvlx"), "Lv.2");

        leave();
        // A way may leave a battle on screen; the menu button then takes it home as well.
        if (game().shown() == Screen::Battle) tap("winner.menubt");
        EXPECT_THAT(calls(), Contains("submit player_level 25"));
        EXPECT_EQ(state().playerLevel(), 25);
        EXPECT_EQ(state().experience(), 15'300);
        EXPECT_EQ(state().skillPoints(), 24);
        tick();
        EXPECT_EQ(storage.valueOf("o15"), 25);
        EXPECT_EQ(storage.valueOf("o16"), 15'300);
        EXPECT_EQ(storage.valueOf("o18"), 24);
    }
}

// Only the panel's own buttons are left to tap, and no card looks ready to act.
TEST_F(Ends, APanelPutsTheBattleBeneathAtRest) {
    const std::pair<BattleMode, std::function<void()>> ends[] = {
        {BattleMode::Raid, [&] { state().enemyhp = 0; }},
        {BattleMode::Survival, [&] { quit(); }},
        {BattleMode::Quest, [&] { clearQuest(); }},
    };
    for (const auto& [mode, end] : ends) {
        SCOPED_TRACE(static_cast<int>(mode));
        start(mode);
        // Makes card 2 ready to act, and the ASSERT proves it, so that its absence later means
        // something.
        state().burst[2] = 100;
        tick();
        ASSERT_TRUE(visible("ab2"));
        end();
        tick();
        EXPECT_FALSE(visible("ab2"));
        EXPECT_FALSE(visible("bu2.act"));
        EXPECT_FALSE(visible("bu1.elementx2"));
        for (const char* beneath : {"battlemenubt", "battlebt1", "battlebt2"}) {
            EXPECT_FALSE(canTap(beneath)) << beneath;
        }
        EXPECT_TRUE(canTap("winner.menubt"));
        // The auto battle switch still flips, for the next battle.
        const Flag autobattle = state().autobattle;
        tap("autobattlebt");
        EXPECT_NE(state().autobattle, autobattle);
    }
}

// Whatever a panel draws over the dimmed battle, and the light and confetti around it, leaves the
// battle's figures to be read: the HP of both sides, the boss's level, the clock and the tallies.
TEST_F(Ends, NoPanelCoversAFigureOfTheBattle) {
    const struct {
        BattleMode mode;
        const char* panel;
        std::function<void()> end;
    } ends[] = {
        {BattleMode::Raid, "youwinao_3123", [&] { state().enemyhp = 0; }},
        {BattleMode::Raid, "losese_3130", [&] { quit(); }},
        {BattleMode::TimeAttack, "gameo4_3134",
         [&] {
             tap("starto");
             state().defeated = 120;
             quit();
         }},
        {BattleMode::Survival, "gameo4_3134", [&] { quit(); }},
        {BattleMode::Quest, "iwianw_3136", [&] { clearQuest(); }},
    };
    std::vector<std::string> figures{"ui.enehp", "ui.hpx",  "ui.bosslevel", "secondstxt",
                                     "militxt",  "defeatx", "highscorex"};
    for (Int position = 1; position <= squadSize; ++position) {
        figures.push_back(scene::numbered("bu", position) + ".lvl");
    }
    for (const auto& [mode, name, end] : ends) {
        SCOPED_TRACE(name);
        start(mode);
        tick();
        end();
        tick();
        const auto& entrance = clip(name).children().front();
        for (Int ticks = 0; ticks < 40; ++ticks) {
            // The pieces can move during the entrance, so their bounds are taken anew in each
            // tick.
            std::vector<Rect> drawn{clip("rankbt").bounds()};
            // The first is the shade that dims the whole battle.
            for (const auto& piece : entrance->children() | std::views::drop(1)) {
                drawn.push_back(piece->bounds());
            }
            for (const std::string& figure : figures) {
                // The modes show different figures, and a hidden one cannot be covered.
                if (!visible(figure)) continue;
                const Rect area = clip(figure).bounds();
                for (const Rect& piece : drawn) {
                    EXPECT_FALSE(piece.overlaps(area)) << figure << " at tick " << ticks;
                }
            }
            tick();
        }
    }
}

TEST_F(Ends, TheMenuSwitchesSoundAndDoesNotPause) {
    start(BattleMode::Quest);
    tap("battlemenubt");
    tick();
    press("battlebt5");
    tick(22);
    // The battle went on under the open menu: 22 ticks were enough for the boss to lose HP.
    EXPECT_LT(state().enemyhp, state().enemymaxhp);

    calls();
    for (const char* toggle : {"sfxbt", "bgmbt", "bgmbt"}) tap(toggle);
    tick();
    // Sound effects go off with the first tap, so no clicks are recorded; the music then stops and
    // starts again.
    EXPECT_THAT(calls(), ElementsAre("stop", "play battlexx"));
    EXPECT_EQ(view("sfxbt"), 2);

    tap("quitbt");
    tap("nobt2");
    tap("closemenubt");
    tick();
    // Declining the quit and closing the menu flushes nothing and lets the battle run on.
    EXPECT_THAT(calls(), Not(Contains("flush")));
    EXPECT_EQ(state().gameover, BattleEndState::Running);
}

}  // namespace
}  // namespace mirakosu
