/*
 * Brings on the bosses of quests and runs, driven by flags in the game state. resetSpawns raises
 * the first request in state.spawn, and spawnBoss answers it by loading a boss, filling its HP and
 * matching the squad to it. noteFallenBoss counts a fall and starts a pause, which awaitNextBoss
 * counts down before it raises the next request. The count in state.defeated decides which boss
 * follows.
 */
#include "battle/spawns.h"

#include "battle/modes.h"
#include "battle/turns.h"
#include "data/quest_stages.h"
#include "data/run_bosses.h"
#include "shell/squad_power.h"

namespace mirakosu::battle {
namespace {

constexpr Int spawnPauseTicks = 30;
constexpr Int bonusSecondsPerBoss = 2;

// Every opponent of a quest meets a fresh turn.
void bringQuestOpponent(Arena& arena) {
    GameState& state = arena.state;
    const Int opponent = state.defeated + 1;
    if (!state.enemy.has(opponent)) return;

    state.enemymaxhp = opponentHp(state.enemylevel, state.enemyrarity[opponent]);
    state.enemydamage = opponentHit(state.enemylevel, state.enemyrarity[opponent]);
    state.bosschar = state.enemy[opponent];
    state.bosselement = state.enemyelement[opponent];
    arena.bossLevel.setText(state.enemylevel);

    beginPlayerTurn(state);
    // Requests left over from the last opponent are dropped, or the fighters just made ready would
    // act on them.
    state.doatk.fill(Request::Idle);
    state.doskill.fill(Request::Idle);
}

// In a run the turn goes on: fighters that have acted stay done.
void drawRunBoss(Game& game) {
    GameState& state = game.state;
    const RunBossStats stats = runBossStats(state.defeated);
    state.enemymaxhp = stats.hp;
    state.enemydamage = stats.hitBase;

    const RunBossPool pool = runBossPool(state.defeated);
    state.randomnum = game.random.between(1, pool.size());
    state.bosschar = pool.unitNumbered(state.randomnum);
    state.bosselement = runBossElement(state.bosschar);
    state.turn = TurnPhase::Player;
}

void matchSquadToBoss(Arena& arena) {
    GameState& state = arena.state;
    matchElements(state, state.bosselement);
    if (!state.squadIsValid()) return;

    for (Fighter& fighter : arena.fighters) {
        state.damage[fighter.position] = damageAt(state, fighter.position);
        fighter.advantage.show(advantageAt(state, fighter.position));
    }
}

// Reloads the countdown along with the flag, so that each pause starts from the full 30 ticks.
void endPause(GameState& state) {
    state.pausegame = Flag::Off;
    state.spawntimer = spawnPauseTicks;
}

}  // namespace

void resetSpawns(GameState& state) {
    endPause(state);
    state.defeated = 0;
    state.bosselement = Element::Water;
    state.spawn = Request::Pending;
}

void spawnBoss(Arena& arena) {
    GameState& state = arena.state;
    if (isQuest(state)) {
        bringQuestOpponent(arena);
    } else {
        drawRunBoss(arena.game);
    }
    // Without this refill the HP would still be at zero or below, and noteFallenBoss would count
    // the same fall again after the pause.
    state.enemyhp = state.enemymaxhp;
    arena.boss.play("respawn");
    matchSquadToBoss(arena);
    endPause(state);
    state.spawn = Request::Idle;
}

void noteFallenBoss(Arena& arena) {
    GameState& state = arena.state;
    // HP stays at zero or below throughout the pause, so the flag is what keeps one fall from
    // counting twice.
    if (state.enemyhp > 0 || state.pausegame != Flag::Off) return;

    arena.game.sounds.play(sound::victory);
    arena.boss.play("death");
    state.seconds += bonusSecondsPerBoss;
    ++state.defeated;
    state.pausegame = Flag::On;
}

void awaitNextBoss(GameState& state) {
    // The timer moves only during a pause: from 30, the thirtieth call brings it to 0 and raises
    // the request.
    if (state.pausegame == Flag::On && --state.spawntimer < 1) state.spawn = Request::Pending;
}

}  // namespace mirakosu::battle
