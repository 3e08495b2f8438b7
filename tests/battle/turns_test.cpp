/*
 * Steps the battle screen one tick at a time and pins its timing and damage. A test picks a mode
 * with start(), asks for attacks with press() or tap(), and advances with tick(). tickUntil()
 * returns how many ticks a condition took, so successive counts each begin where the last one
 * ended. queueDraw() fixes the next random number together with the range it is expected for, and
 * must therefore be called before the tick that draws.
 */
#include "battle_test.h"

namespace mirakosu {
namespace {

using enum SlotActionState;
using testing::ElementsAre;

struct Turns : BattleTest {
    void startLongRaid() {
        start(BattleMode::Raid);
        setBossHp(2'000'000'000);
    }
};

TEST_F(Turns, AnAttackLandsTwentyOneTicksAfterItStarts) {
    startLongRaid();
    // With the queued draw of 7 the hit is 999,993 + 7 = 1,000,000, which takes the boss from
    // 2,000,000,000 to 1,999,000,000. The second draw, 3 of 3, picks the sound hit3.
    state().damage[2] = 999'993;
    press("battlebt2");
    tick(21);
    EXPECT_EQ(state().attack[2], Attacking);
    EXPECT_EQ(view("battlebt2"), 2);

    queueDraw(7, 1, 10);
    queueDraw(3, 1, 3);
    tick();
    EXPECT_EQ(state().enemyhp, 1'999'000'000);
    EXPECT_EQ(clip("enemy").viewLabel(), "hit");
    EXPECT_EQ(text("enemy.dmg2.dmg.dmg"), "1,000,000");
    EXPECT_EQ(view("enemy.dmg2.dmg"), 2);
    EXPECT_THAT(calls(), ElementsAre("play clickxx", "play hit3"));

    // A fighter that has acted gets no second action: attacks stays at 4 and the boss loses
    // nothing more.
    press("battlebt2");
    tick();
    EXPECT_EQ(state().attacks, 4);
    EXPECT_EQ(text("ui.enehp"), "1,999,000,000/2,000,000,000");
}

TEST_F(Turns, AutoBattleAndTheBossKeepTheirBeat) {
    startLongRaid();
    tap("autobattlebt");
    for (Int position = 1; position <= squadSize; ++position) {
        // The first fighter starts on tick 6 and the others 10 ticks apart, so the fifth starts on
        // tick 6 + 4 * 10 = 46.
        EXPECT_EQ(tickUntil([&] { return state().attack[position] != Ready; }),
                  position == 1 ? 6 : 10);
    }
    const auto until = [&](TurnPhase phase) {
        return tickUntil([&] { return state().turn == phase; });
    };
    // Counted from the fifth fighter's start, the same 21 ticks an attack needs to land.
    EXPECT_EQ(until(TurnPhase::BeforeBossAttack), 21);
    EXPECT_EQ(until(TurnPhase::BossAttack), 19);
    EXPECT_EQ(until(TurnPhase::AfterBossAttack), 12);
    EXPECT_EQ(state().maxhp - state().hp, state().enemydamage + state().randomnum);
    // The charge is still 0 once the boss has struck and arrives before the player's turn begins.
    EXPECT_EQ(state().burst[1], 0);
    EXPECT_EQ(until(TurnPhase::Player), 19);
    for (const Int charge : state().burst) EXPECT_TRUE(charge >= 35 && charge <= 64);
}

TEST_F(Turns, ABurstHitsFivefoldAndHoldsTheOthersBack) {
    startLongRaid();
    EXPECT_FALSE(visible("ab1"));
    // Starts above the limit to show that the next tick trims the charge to 100 and brings up the
    // burst button.
    state().burst[1] = 120;
    tick();
    EXPECT_EQ(state().burst[1], 100);
    EXPECT_TRUE(canTap("battlebt1"));

    press("ab1");
    tick();
    EXPECT_EQ(clip("xa1").viewLabel(), "burst");
    EXPECT_EQ(text("xa1.ut.ut"), state().unittext[1]);
    press("battlebt2");
    // Fighter 2 was asked to attack while the burst was running and is still Ready when it ends.
    // The hit is five times the sum of damage and draw, so the draw is multiplied too.
    EXPECT_EQ(tickUntil([&] { return state().attack[1] == Done; }), 26);
    EXPECT_EQ(state().enemymaxhp - state().enemyhp, 5 * (state().damage[1] + state().randomnum));
    EXPECT_EQ(state().attack[2], Ready);
    EXPECT_FALSE(visible("ab1"));
}

TEST_F(Turns, AnAutoBurstPutsTheNextFighterOff) {
    startLongRaid();
    state().burst[1] = 100;
    tap("autobattlebt");
    tick(6);
    EXPECT_EQ(state().timera, 109);
    // After an ordinary automatic attack the next fighter follows in 10 ticks; after a burst it
    // takes 27.
    EXPECT_EQ(tickUntil([&] { return state().attack[2] == Attacking; }), 27);
}

TEST_F(Turns, TwoRequestsOfOneFighterUseOneAction) {
    startLongRaid();
    state().burst[1] = 100;
    tap("autobattlebt");
    // Five ticks bring the automatic request to the brink of its sixth tick, so it meets the
    // manual press in the same tick. The plain attack wins, one action is used and the burst
    // charge is kept.
    tick(5);
    press("battlebt1");
    tick();
    EXPECT_EQ(state().attack[1], Attacking);
    EXPECT_EQ(state().attacks, 4);
    EXPECT_EQ(state().burst[1], 100);
    tickUntil([&] { return state().turn == TurnPhase::BossAttack; }, 200);
}

TEST_F(Turns, TimeAttackWaitsForItsStartAndThenRunsSixtyClockSecondsOfThirtyOneTicks) {
    start(BattleMode::TimeAttack);
    // Pressed before the start, this request has no effect for 40 ticks but is not lost: the first
    // tick after the start carries it out.
    press("battlebt1");
    tick(40);
    EXPECT_EQ(state().attack[1], Ready);
    EXPECT_EQ(text("secondstxt") + text("militxt"), "6000");

    tap("starto");
    tick();
    EXPECT_EQ(state().attack[1], Attacking);
    EXPECT_EQ(text("secondstxt") + text("militxt"), "5930");
    // That attack fells the first boss, which is worth two more seconds.
    EXPECT_EQ(tickUntil([&] { return view("winner") == 4; }), 1859 + 62);
    EXPECT_EQ(text("secondstxt") + text("militxt"), "000");
    EXPECT_EQ(state().totallosses, 0);
}

TEST_F(Turns, AQuestOpponentMeetsAFreshTurnButARunBossDoesNot) {
    for (const BattleMode mode : {BattleMode::Quest, BattleMode::Survival}) {
        start(mode);
        tick();
        setBossHp(1);
        press("battlebt1");
        tickUntil([&] { return state().defeated == 1; });
        // This press falls into the pause between opponents and must not start an attack once the
        // pause ends.
        press("battlebt2");
        EXPECT_EQ(tickUntil([&] { return state().pausegame == Flag::Off; }), 31);
        EXPECT_EQ(clip("enemy").viewLabel(), "respawn");
        EXPECT_EQ(state().attack[1], mode == BattleMode::Quest ? Ready : Done);
        EXPECT_EQ(state().attack[2], Ready);
        EXPECT_GE(state().burst[1], 35);
    }
}

TEST_F(Turns, RunBossesGrowWithTheNumberDefeated) {
    // Both stats are a rate times the bosses defeated, as in 4 * 5,000 = 20,000 HP. The last row
    // needs an Int wider than 32 signed bits. The pool shrinks as the run goes on, so each draw
    // names the pool size it expects.
    const struct {
        Int defeated, draw, poolSize, unit, hp, hitBase;
        Element element;
    } rows[] = {
        {0, 3, 40, 3, 500, 50, Element::Fire},
        {4, 40, 40, 94, 20'000, 200, Element::Light},
        {5, 5, 40, 11, 50'000, 500, Element::Earth},
        {10, 4, 30, 15, 200'000, 1500, Element::Earth},
        {29, 20, 20, 99, 1'450'000, 13'050, Element::Light},
        {149, 5, 10, 50, 178'800'000, 5'960'000, Element::Darkness},
        {2000, 1, 10, 10, 3'000'000'000, 100'000'000, Element::Water},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.defeated);
        start(BattleMode::Survival);
        state().defeated = row.defeated;
        queueDraw(row.draw, 1, row.poolSize);
        tick();
        EXPECT_EQ(view("enemy.char"), row.unit);
        EXPECT_EQ(state().enemyhp, row.hp);
        EXPECT_EQ(state().enemydamage, row.hitBase);
        EXPECT_EQ(state().bosselement, row.element);
    }
}

TEST_F(Turns, ASpawnMatchesTheSquadToItsElement) {
    start(BattleMode::Survival);
    queueDraw(3, 1, 40);
    tick();
    // Water, Earth and Fire against Fire.
    EXPECT_THAT((std::array{state().damage[1], state().damage[2], state().damage[3]}),
                ElementsAre(2060, 515, 1030));
    EXPECT_THAT((std::array{view("bu1.eleg"), view("bu2.eleg"), view("bu3.eleg")}),
                ElementsAre(1, 2, 3));
}

TEST_F(Turns, AnOddSaveFightsToAnEnd) {
    for (const Int squad : {0, 1, 99}) {
        state().squad = squad;
        state().unit[1] = -5;
        state().c[11] = -70;
        start(BattleMode::Survival);
        // With no maximum there is no fraction to show, so the bar has to come out at 0 rather
        // than as a division by zero.
        state().maxhp = 0;
        state().autobattle = Flag::On;
        tickUntil([&] { return view("winner") == 4; });
        EXPECT_EQ(clip("ui.hpbar").scaleX, 0);
    }
}

}  // namespace
}  // namespace mirakosu
