/*
 * Runs the battle one tick at a time. A quest clear is looked for before the fight, which is then
 * skipped, while findEnd looks after the turns have been played. settleEnd comes last, so an end
 * found in either place is acted on in the same tick.
 */
#include "battle/loop.h"

#include <algorithm>

#include "battle/display.h"
#include "battle/ends.h"
#include "battle/modes.h"
#include "battle/spawns.h"
#include "battle/turns.h"

namespace mirakosu::battle {
namespace {

// A second of the Time Attack clock counts from this down to 0.
constexpr Int firstTickOfSecond = 30;

void runClock(Arena& arena) {
    GameState& state = arena.state;
    showClock(arena, state.seconds, state.mili);
    // mili passes through 30 down to 0, so a second lasts 31 ticks, and a clock set to 59 runs out
    // after 60 times 31, or 1860.
    if (--state.mili < 0) {
        --state.seconds;
        state.mili = firstTickOfSecond;
    }
    // Set ahead of findEnd, which then leaves this end as it is, even if the squad falls in the
    // same tick.
    if (state.seconds < 0) state.gameover = BattleEndState::RunOver;
}

void fight(Arena& arena) {
    GameState& state = arena.state;
    if (isTimeAttack(state)) runClock(arena);
    if (state.turn == TurnPhase::Player) runPlayerTurn(arena);
    if (state.enemyhp > 0) runBossTurn(arena);
    awaitNextBoss(state);
    if (!isRaid(state)) noteFallenBoss(arena);
    findEnd(arena);
}

}  // namespace

void resetClock(GameState& state) {
    state.seconds = 59;
    state.mili = firstTickOfSecond;
}

void runBattle(Arena& arena) {
    GameState& state = arena.state;
    if (state.lowAnimation()) holdFiguresStill(arena);
    showProgress(arena);
    if (isQuest(state)) findQuestClear(state);
    if (!isRaid(state) && state.spawn == Request::Pending) spawnBoss(arena);
    showHud(arena);
    state.enemyhp = std::max<Int>(state.enemyhp, 0);
    state.hp = std::max<Int>(state.hp, 0);
    if (state.startbattle == Flag::On && state.gameover == BattleEndState::Running) fight(arena);
    settleEnd(arena);
}

}  // namespace mirakosu::battle
