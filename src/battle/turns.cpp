#include "battle/turns.h"

#include <algorithm>
#include <array>

#include "battle/modes.h"

namespace mirakosu::battle {
namespace {

using enum SlotActionState;

// Countdowns, in ticks. Each is lowered in the tick that sets it too.
constexpr Int attackTicks = 22;
constexpr Int extraBurstTicks = 5;
constexpr Int bossAttackTicks = 13;
constexpr Int bossPauseTicks = 20;
// What the pause countdown holds until the first pause sets it.
constexpr Int restingPauseTicks = 30;

constexpr Int fullGauge = 100;
constexpr Int burstFactor = 5;
// What an attack outside a raid, or a boss turn in one, puts into a fighter's gauge.
constexpr Int leastCharge = 35;
constexpr Int mostCharge = 64;

// Every hit adds up to this much to its damage, drawn afresh each tick.
constexpr Int fighterHitSpread = 10;
constexpr Int bossHitSpread = 20;

constexpr Int autoClockStart = 100;
constexpr Int autoClockStagger = 10;
constexpr Int autoBurstDelay = 15;
// The first fighter acts as the auto clock falls below this, and each after it a stagger later.
constexpr Int autoFirstAction = 95;

constexpr Int tutorialStepOfFirstAttack = 22;

void chargeGauge(Game& game, Int position) {
    game.state.randomburst[position] = game.random.between(leastCharge, mostCharge);
    game.state.burst[position] += game.state.randomburst[position];
}

void playHitSound(Game& game) {
    constexpr std::array hits{sound::hitx1, sound::hitx2, sound::hitx3};
    game.state.randomhit = game.random.between(1, std::ssize(hits));
    game.sounds.play(hits.at(game.state.randomhit - 1));
}

// The auto battle asks for what a player would, fighter by fighter as its clock runs down.
void requestAutoActions(GameState& state) {
    --state.timera;
    for (Int position = 1; position <= squadSize; ++position) {
        if (state.timera >= state.time[position] || !mayAct(state, position)) continue;

        if (state.activateburst[position] == Flag::On) {
            state.timera += autoBurstDelay;
            state.doskill[position] = Request::Pending;
        } else {
            state.doatk[position] = Request::Pending;
        }
    }
}

// Clears a request and tells whether to act on it. Of two in one tick, the second is dropped.
bool takeRequest(Request& request, SlotActionState fighter) {
    if (request != Request::Pending) return false;

    request = Request::Idle;
    return fighter == Ready;
}

void startAction(Game& game, Int position, SlotActionState action, Int ticks) {
    GameState& state = game.state;
    game.sounds.click();
    state.attack[position] = action;
    state.attacktimer[position] = ticks;
    --state.attacks;
    state.battleload = Request::Pending;
}

void startAttack(Arena& arena, Fighter& fighter) {
    GameState& state = arena.state;
    startAction(arena.game, fighter.position, Attacking, state.attacktime);
    if (state.tutorial == tutorialStepOfFirstAttack) state.advanceTutorial();
    fighter.attack.play(firstActionView);
    if (!isRaid(state)) chargeGauge(arena.game, fighter.position);
}

void startBurst(Arena& arena, Fighter& fighter) {
    GameState& state = arena.state;
    startAction(arena.game, fighter.position, Bursting, state.attacktime + extraBurstTicks);
    arena.game.sounds.play(sound::powerup);
    state.burstgo = Flag::On;
    state.burst[fighter.position] = 0;
    fighter.cutIn.play("burst");
}

void startRequestedActions(Arena& arena) {
    GameState& state = arena.state;
    for (Fighter& fighter : arena.fighters) {
        const Int position = fighter.position;
        if (takeRequest(state.doatk[position], state.attack[position])) startAttack(arena, fighter);
    }
    for (Fighter& fighter : arena.fighters) {
        const Int position = fighter.position;
        if (takeRequest(state.doskill[position], state.attack[position]))
            startBurst(arena, fighter);
    }
}

void noteReadiness(GameState& state, Fighter& fighter) {
    const Int position = fighter.position;
    const bool ready = state.attack[position] == Ready;
    state.activateburst[position] = flagFor(state.burst[position] >= state.burstmax[position]);
    fighter.attackButton.show(ready ? AttackButtonView::Ready : AttackButtonView::Spent);
    fighter.readyGlow.visible = ready;
}

// Counts down the actions of one kind and lands those that are due, also on a fallen boss.
void landHits(Arena& arena, SlotActionState action) {
    GameState& state = arena.state;
    for (Fighter& fighter : arena.fighters) {
        const Int position = fighter.position;
        if (state.attack[position] != action || --state.attacktimer[position] >= 1) continue;

        const Int factor = action == Bursting ? burstFactor : 1;
        const Int damage = factor * (state.damage[position] + state.randomnum);
        playHitSound(arena.game);
        if (state.pausegame != Flag::On) arena.boss.play("hit");
        fighter.hit.show(damage);
        state.enemyhp -= damage;
        state.attack[position] = Done;
        if (action == Bursting) state.burstgo = Flag::Off;
    }
}

void pauseIn(GameState& state, TurnPhase phase) {
    state.turn = phase;
    state.turntimer = bossPauseTicks;
}

void runBossAttack(Arena& arena) {
    GameState& state = arena.state;
    state.randomnum = arena.game.random.between(1, bossHitSpread);
    if (--state.enemytimer >= 1) return;

    const Int damage = state.enemydamage + state.randomnum;
    playHitSound(arena.game);
    arena.bossHit.show(damage);
    state.hp -= damage;
    pauseIn(state, TurnPhase::AfterBossAttack);
}

// In a raid the gauges fill here, and not as the fighters attack.
void endBossTurn(Game& game) {
    if (isRaid(game.state)) {
        for (Int position = 1; position <= squadSize; ++position) chargeGauge(game, position);
    }
    beginPlayerTurn(game.state);
}

}  // namespace

void resetTurns(GameState& state) {
    beginPlayerTurn(state);
    state.turntimer = restingPauseTicks;
    state.enemytimer = bossAttackTicks;
    state.attacktime = attackTicks;
    state.attacktimer.fill(attackTicks);
    state.burstgo = Flag::Off;
    state.burst.fill(0);
    state.burstmax.fill(fullGauge);
    state.randomburst.fill(1);
    state.activateburst.fill(Flag::Off);
    state.doatk.fill(Request::Idle);
    state.doskill.fill(Request::Idle);
    for (Int position = 1; position <= squadSize; ++position) {
        state.time[position] = autoFirstAction - autoClockStagger * (position - 1);
    }
}

void beginPlayerTurn(GameState& state) {
    state.turn = TurnPhase::Player;
    state.attack.fill(Ready);
    state.attacks = squadSize;
    state.timera = autoClockStart;
}

bool mayAct(const GameState& state, Int position) {
    return state.turn == TurnPhase::Player && state.attacks > 0 &&
           state.attack[position] == Ready && state.burstgo == Flag::Off &&
           state.pausegame == Flag::Off;
}

void runPlayerTurn(Arena& arena) {
    GameState& state = arena.state;
    if (state.autobattle == Flag::On && state.pausegame == Flag::Off) requestAutoActions(state);
    startRequestedActions(arena);
    for (Fighter& fighter : arena.fighters) noteReadiness(state, fighter);
    state.randomnum = arena.game.random.between(1, fighterHitSpread);
    landHits(arena, Attacking);
    landHits(arena, Bursting);
    if (std::ranges::count(state.attack, Done) == squadSize) {
        pauseIn(state, TurnPhase::BeforeBossAttack);
    }
}

// A phase that is entered here counts down in the same tick.
void runBossTurn(Arena& arena) {
    GameState& state = arena.state;
    if (state.turn == TurnPhase::BeforeBossAttack && --state.turntimer < 1) {
        state.turn = TurnPhase::BossAttack;
        state.enemytimer = bossAttackTicks;
        arena.boss.play("attack");
    }
    if (state.turn == TurnPhase::BossAttack) runBossAttack(arena);
    if (state.turn == TurnPhase::AfterBossAttack && --state.turntimer < 1) endBossTurn(arena.game);
}

}  // namespace mirakosu::battle
