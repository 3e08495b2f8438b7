/*
 * Takes a battle from Running to its end and sees that end through. findEnd and findQuestClear put
 * the end they find in gameover, and settleEnd acts on it tick after tick. A raid win or a defeat
 * has its effects when found, and leadOut then counts leadtimer down before the loop goes. A run
 * or a quest is paid on being settled, and gameover turns to Settled, which settleEnd passes over.
 * resetEnd has to put Running back before another battle, or neither finder looks for an end.
 */
#include "battle/ends.h"

#include <algorithm>

#include "battle/display.h"
#include "battle/loop.h"
#include "battle/modes.h"
#include "battle/results.h"
#include "data/raid_stages.h"

namespace mirakosu::battle {
namespace {

using enum BattleEndState;

// How long the battle loop outlives a raid win or a defeat.
constexpr Int leadTicks = 35;
constexpr Int tutorialStepOfFirstBattleEnd = 23;

void pay(GameState& state, RewardBox box) {
    state.winmega = box;
    state.gems() += gemsIn(box);
}

void endIn(GameState& state, BattleEndState end) {
    state.gameover = end;
    state.leadtimer = leadTicks;
    state.requestSave();
}

void winRaid(Arena& arena) {
    Game& game = arena.game;
    GameState& state = arena.state;
    // A reference: the level won is paid and submitted before it goes up. Winning level 9 submits
    // 9 and stores 10, and the panel takes one off again.
    Int& level = state.stage[state.stagenum];
    pay(state, raidReward(level));
    game.scores.submit(boardOf(state), level);
    ++level;
    state.recountWins();
    if (level >= raidMasterLevel) game.scores.unlock(achievements::ofRaid(state.stagenum));
    game.sounds.play(sound::victory);
    arena.boss.play("death");
    endIn(state, RaidWon);
}

// A raid or a quest ends in Defeated, a run in RunOver. A Time Attack that runs out of time gets
// RunOver from the clock instead and adds no loss.
void loseSquad(Game& game) {
    GameState& state = game.state;
    ++state.totallosses;
    game.sounds.play(sound::loser);
    if (isRun(state)) state.seconds = state.mili = 0;
    endIn(state, isRun(state) ? RunOver : Defeated);
}

void showPanel(Arena& arena, ResultView panel, bool ranked) {
    restSquad(arena);
    arena.rankButton.visible = ranked;
    arena.menu.show(PanelView::Closed);
    arena.results.show(panel);
}

// The panel shows at once, and its leaderboard button when the countdown is over.
void leadOut(Arena& arena, ResultView panel) {
    GameState& state = arena.state;
    // From 35 the countdown reaches 0 on the 35th call, the first being in the tick that found the
    // end.
    const bool over = --state.leadtimer < 1;
    showPanel(arena, panel, over);
    if (!over) return;

    if (state.tutorial == tutorialStepOfFirstBattleEnd) state.advanceTutorial();
    arena.game.scene.loops.remove(battleLoopId);
}

void stopBattle(Game& game) {
    game.state.requestSave();
    game.state.gameover = Settled;
    game.scene.loops.remove(battleLoopId);
}

void reportRun(Game& game) {
    GameState& state = game.state;
    game.scores.submit(boardOf(state), state.defeated);
    if (state.defeated > runAchievementBosses) {
        game.scores.unlock(isTimeAttack(state) ? achievements::timeAttack()
                                               : achievements::survival());
    }
    bestRun(state) = std::max(bestRun(state), state.defeated);
}

void settleRun(Arena& arena) {
    GameState& state = arena.state;
    pay(state, runReward(state.defeated));
    // Comes while hp and the best run are still untouched: moodOfRun reads them to tell a record,
    // a clock run out and a fallen squad apart.
    showPanel(arena, ResultView::RunOver, true);
    state.hp = 0;
    arena.squadHp.show(state.hp, state.maxhp);
    if (isTimeAttack(state)) showClock(arena, 0, 0);
    reportRun(arena.game);
    showProgress(arena);  // the best count, which a new record has just raised
    stopBattle(arena.game);
}

void payQuest(GameState& state) {
    const bool event = isEventQuest(state);
    // On until the first clear is paid, so a replay neither wins the box nor moves the progress
    // on. The chocolates of an event quest come with each clear.
    if (state.firster == Flag::On) {
        pay(state, event ? RewardBox::FirstEventClear : RewardBox::FirstQuestClear);
        ++(event ? state.eventProgress() : state.questProgress());
        state.firster = Flag::Off;
    }
    if (event) {
        state.chocolates = eventChocolates(state.questpick) * state.expboost;
        state.earnChocolates(state.chocolates);
        state.getchoco = Request::Pending;
    }
}

void settleQuest(Arena& arena) {
    GameState& state = arena.state;
    state.enemyhp = 0;
    arena.bossHp.show(state.enemyhp, state.enemymaxhp);
    payQuest(state);
    // Must precede the panel, which reads leveel to decide on its level-up banner.
    if (startDueLevelUp(state)) arena.game.sounds.play(sound::victory2);
    showPanel(arena, ResultView::QuestCleared, false);
    stopBattle(arena.game);
}

}  // namespace

void resetEnd(GameState& state) {
    state.gameover = Running;
    state.leadtimer = leadTicks;
    state.winmega = RewardBox::None;
    state.getchoco = Request::Idle;
    state.leveel = Flag::Off;
    state.levelup = LevelUpStep::Idle;
    state.prevyo = 1;
    state.prevexp = 1;
}

void findEnd(Arena& arena) {
    const GameState& state = arena.state;
    if (state.gameover != Running) return;

    // Tested first, so a raid in which both sides fall in one tick is won.
    if (isRaid(state) && state.enemyhp <= 0) {
        winRaid(arena);
    } else if (state.hp <= 0) {
        loseSquad(arena.game);
    }
}

void findQuestClear(GameState& state) {
    if (state.gameover != Running || state.defeated < opponentsPerStage) return;

    // Added once, as gameover leaves Running just below.
    if (state.playerLevel() < lastEarningLevel) state.experience() += state.totalexp;
    state.gameover = QuestCleared;
}

void settleEnd(Arena& arena) {
    switch (arena.state.gameover) {
        case RaidWon: leadOut(arena, ResultView::RaidWon); break;
        case Defeated: leadOut(arena, ResultView::Defeated); break;
        case RunOver: settleRun(arena); break;
        case QuestCleared: settleQuest(arena); break;
        default: break;
    }
}

}  // namespace mirakosu::battle
