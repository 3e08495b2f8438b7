/*
 * Enters squad selection from the raid, quest and other modes and checks the opponent, the squad's
 * strength, the boosts and the start of the battle. Choosing a stage prepares the opponent, and
 * ticks keep the shown figures current. Several tests leave out the tick on purpose, since both
 * the screen and a battle started from it must be right without one.
 */
#include "support/play_test.h"

namespace mirakosu {
namespace {

using scene::numbered;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Copies a family of slots, which counts from 1, into a plain vector, so that one matcher can
// compare all its members in order.
std::vector<Int> membersOf(const auto& family) {
    return {family.begin(), family.end()};
}

struct SquadSelect : PlayTest {
    SquadSelect() { reachHomeAfterTutorial(); }

    // Goes through the raid button rather than straight to the stages, so that the button sets the
    // battle mode.
    void prepareRaid(Int stage) {
        game().goTo(Screen::BattlePick);
        tap("raidbt");
        tap(numbered("stagebt", stage));
    }

    // Sets the mode and quest by hand, because the jump to the stage list skips the buttons that
    // would.
    void prepareQuest(QuestId quest, Int stage) {
        state().battlemode = BattleMode::Quest;
        state().queststage = quest;
        game().goTo(Screen::QuestStages);
        tap(numbered("queststg", stage));
    }
};

TEST_F(SquadSelect, ARaidDrawsItsBossFromTheBandOfTheCappedLevel) {
    state().stage[3] = 1000;
    // The draw happens as the stage is tapped, so it has to be queued before prepareRaid().
    queueDraw(2, 1, 2);
    prepareRaid(3);
    EXPECT_EQ(state().stage[3], 999);
    EXPECT_EQ(view("bossbox.char"), 70);
    // The stats follow the capped level: 999 * 1,000,000 HP and 999 * 15,000 attack.
    EXPECT_THAT((std::vector{text("bossnamex"), text("bosslevel"), text("elementxx"),
                             text("bosshp"), text("bossattack")}),
                ElementsAre("Diva Fiammetta", "Level: 999", "Element: Fire", "HP: 999000000",
                            "AT: 14985000"));
}

TEST_F(SquadSelect, OtherModesForgetTheRaid) {
    prepareRaid(3);
    // The two taps lead back by way of the raid stages. The survival choice must then replace the
    // raid boss's figures, or they would carry over into the run; 500 HP is what the first run
    // boss has.
    tap("backbtaaa");
    tap("backbtab");
    tap("survivalbt");
    EXPECT_EQ(state().stagenum, 6);
    EXPECT_EQ(state().enemymaxhp, 500);
    EXPECT_EQ(state().bosschar, 1);
    for (const char* part : {"bossbox", "bosshp", "elementpick"}) EXPECT_FALSE(visible(part));
}

TEST_F(SquadSelect, AStageAboveLevel50UnlocksItsAchievement) {
    // Level 50 itself is not enough. calls() is emptied in each round, so the second count is not
    // mixed with the first.
    for (const Int level : {50, 51}) {
        state().stage[2] = level;
        prepareRaid(2);
        EXPECT_THAT(calls(), Contains(StartsWith("unlock")).Times(level == 51 ? 1 : 0));
    }
}

TEST_F(SquadSelect, AQuestLoadsItsOwnOpponentsAndKnowsAFirstClear) {
    // Stage 18 overall is quest 4, stage 3: (4 - 1) * 5 + 3. That makes it a first clear, while
    // stage 2, number 17, is already behind the player. The event stage is judged by its own
    // progress.
    state().questProgress() = 18;
    prepareQuest(4, 3);
    EXPECT_THAT(membersOf(state().enemy), ElementsAre(36, 35, 38));
    EXPECT_EQ(view("modee.ele1"), number(Element::Darkness));
    EXPECT_EQ(view("modee.rare3"), 16);
    EXPECT_EQ(text("modee.lvlx"), "68");
    EXPECT_EQ(state().firster, Flag::On);

    prepareQuest(4, 2);
    EXPECT_EQ(state().firster, Flag::Off);
    prepareQuest(eventQuest, 1);
    EXPECT_EQ(state().firster, Flag::On);
}

TEST_F(SquadSelect, ElementsScaleBothHpAndAttack) {
    // Raid stage 1 has a Water boss. Slot 2 is Earth and counts double, slot 3 is Fire and counts
    // half; the others keep 510 HP and 1030 attack.
    prepareRaid(1);
    tick();
    EXPECT_THAT(membersOf(state().hps), ElementsAre(510, 1020, 255, 510, 510));
    EXPECT_THAT(membersOf(state().damage), ElementsAre(1030, 2060, 515, 1030, 1030));
    EXPECT_EQ(text("hpx3"), "HP:255");
    EXPECT_EQ(text("at2"), "AT:2060");
    EXPECT_EQ(text("totalhp"), "2805");
    EXPECT_EQ(text("totalat"), "5665");
}

TEST_F(SquadSelect, SkillsCountToTheLastDigitAndOnlyWithinTheirCaps) {
    state().unit[1] = 5;
    state().c[5] = 1;
    state().skillLevel(1) = 7;
    state().skillLevel(2) = 14;
    state().skillLevel(5) = 10;
    state().skillLevel(8) = 75;
    prepareRaid(1);
    tick();
    // Exact whole numbers are compared, so a change in the order of multiplying and rounding shows
    // up here.
    EXPECT_EQ(state().hps[1], 854);
    EXPECT_EQ(state().damage[3], 684);
    EXPECT_EQ(state().bonusele[6], 2.5);

    state().skillLevel(1) = 51;
    prepareRaid(1);
    EXPECT_EQ(state().bonushp, 1.14);
}

TEST_F(SquadSelect, PagingWrapsAndShowsCurrentLevelsEvenBeforeTheFirstTick) {
    // Squad 6 starts at unit (6 - 1) * 5 + 1 = 26. Going back from squad 1 wraps to 6, and going
    // forward from 6 wraps to 1.
    state().unit[26] = 2;
    state().c[2] = 77;
    prepareRaid(6);
    tap("prevsquadbt2");
    tick();
    EXPECT_EQ(view("squadselect2"), 6);
    EXPECT_EQ(view("ss1"), 2);
    EXPECT_EQ(text("ss1.lvl"), "77");
    tap("nextsquadbt2");
    EXPECT_EQ(state().squad, 1);
}

TEST_F(SquadSelect, TheBoostTogglesAreOneThreeWayChoice) {
    struct Step {
        const char* toggle;
        Int highlight;
        const char* experience;
    };
    prepareQuest(1, 1);
    EXPECT_EQ(view("expsel"), 3);
    // The steps build on each other: a second tap on the same toggle returns to the plain 10, and
    // the fourth step goes from one boost to the other without passing through none.
    for (const Step& step : {Step{"expa", 1, "30"}, Step{"expa", 3, "10"}, Step{"expa", 1, "30"},
                             Step{"expb", 2, "70"}, Step{"expb", 3, "10"}}) {
        tap(step.toggle);
        tick();
        EXPECT_EQ(view("expsel"), step.highlight);
        EXPECT_EQ(text("modee.xpx"), step.experience);
    }
}

TEST_F(SquadSelect, StartRefusesABoostThatCannotBePaid) {
    // This boost costs 2 gems, so 1 is just too few. The start must then do nothing at all: no
    // sound, no change of screen and no gem taken.
    state().gems() = 1;
    prepareQuest(1, 1);
    tap("expb");
    calls();
    tap("startbattlebt");
    EXPECT_THAT(calls(), IsEmpty());
    EXPECT_EQ(game().shown(), Screen::SquadSelect);
    EXPECT_EQ(state().gems(), 1);
}

TEST_F(SquadSelect, TheNoticeOfTooFewGemsFollowsTheBalanceInEveryFrame) {
    state().gems() = 0;
    prepareQuest(1, 1);
    tap("expb");
    tick();
    EXPECT_TRUE(visible("shortofgems"));

    // A video watched before is paid on the return to the game.
    state().videoad = Request::Pending;
    // Leaving and returning is what settles the pending reward. It lifts the balance from 0 to 2,
    // just the price of the boost, so the notice goes; at 1 it comes back.
    game().deactivate();
    game().activate();
    tick();
    EXPECT_EQ(state().gems(), 2);
    EXPECT_FALSE(visible("shortofgems"));

    state().gems() = 1;
    tick();
    EXPECT_TRUE(visible("shortofgems"));
}

TEST_F(SquadSelect, AStartBeforeAnyTickFightsAtFullPowerWithTheBoostItPaidFor) {
    state().gems() = 2;
    state().c[1] = 10;
    prepareQuest(1, 1);
    tap("expb");
    // No tick has run since the stage was chosen, so the strength must be worked out by then. Slot
    // 1 at level 10 has 5100 HP and the four others 510 each, 7140 in all.
    tap("startbattlebt");
    EXPECT_EQ(game().shown(), Screen::Battle);
    EXPECT_EQ(state().gems(), 0);
    EXPECT_EQ(state().totalexp, 70);
    EXPECT_EQ(state().maxhp, 5100 + 4 * 510);
    EXPECT_EQ(state().damage[1], 10302);
}

TEST_F(SquadSelect, BackLeadsToWhereTheBattleWasPicked) {
    struct Road {
        std::vector<const char*> taps;
        Screen back;
    };
    // Each road begins at the battle choice again. Both quest roads end at the stage list,
    // whichever button opened it.
    for (const Road& road :
         std::vector<Road>{{{"raidbt", "stagebt4"}, Screen::RaidStages},
                           {{"questbt", "questbt1", "queststg1"}, Screen::QuestStages},
                           {{"eequestbt", "queststg1"}, Screen::QuestStages},
                           {{"timebt"}, Screen::BattlePick},
                           {{"survivalbt"}, Screen::BattlePick}}) {
        game().goTo(Screen::BattlePick);
        for (const char* button : road.taps) tap(button);
        tap("backbtaaa");
        EXPECT_EQ(game().shown(), road.back) << road.taps.front();
    }
}

TEST_F(SquadSelect, OnlyAStartOutsideQuestsTakesATutorialStep) {
    for (const bool quest : {false, true}) {
        // The raid moves step 24 to 25, and the quest has to leave it alone.
        state().tutorial = 24;
        if (quest) {
            prepareQuest(1, 1);
        } else {
            prepareRaid(2);
        }
        tap("startbattlebt");
        EXPECT_EQ(game().shown(), Screen::Battle);
        EXPECT_EQ(state().tutorial, quest ? 24 : 25);
    }
}

TEST_F(SquadSelect, LowAnimationHoldsTheBossStill) {
    state().lowAnimationSwitch() = number(Flag::On);
    prepareRaid(1);
    tick(5);
    // Five ticks would have moved a playing clip on from its first view.
    EXPECT_EQ(view("bossbox.char.char"), 1);
}

}  // namespace
}  // namespace mirakosu
