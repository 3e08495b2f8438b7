#include "gacha/capsule/belt.h"

#include "data/capsule_odds.h"
#include "gacha/capsule/machine_layout.h"

namespace mirakosu::gacha {
namespace {

// At normal speed; double speed covers the same way in half the ticks.
constexpr double cruiseSpeed = 45;
constexpr Int ticksBetweenCapsules = 4;
constexpr Int slowDownTicks = 70;
constexpr Int doubleSpeedTickPeriod = 3;
static_assert(cruiseSpeed * ticksBetweenCapsules == capsulePitch);

// From this case on, the capsules in view before the first spin all hold prize 1.
constexpr Int firstModestCase = 13;
constexpr Int capsulesInView = 4;

// The belt's readings while it waits for the first spin, which draws its own.
constexpr double waitingSpeed = 160;
constexpr Int waitingTimer = 150;

// At normal speed, a cruising capsule ticks when this many ticks are left before it re-enters.
constexpr Int cruiseTickAt = 15;

// A spin's timer starts between these; the slow-down begins as it falls below `slowDownTicks`.
constexpr Int shortestSpin = 95;
constexpr Int longestSpin = 144;

// The speed at which the slow-down starts, before the pace multiplies it.
constexpr Int slowestBrakeStart = 18;
constexpr Int fastestBrakeStart = 21;

// The belt brakes hard while it is fast, and gently near its stop.
struct Brakes {
    double fastAbove;
    double hard;
    double gentle;
};
constexpr Brakes normalBrakes{20, 0.31, 0.26};
constexpr Brakes doubleBrakes{40, 1.1, 1.0};

Clip& capsuleClip(Game& game, Int capsule) {
    return game.stage.screen("a", capsule);
}

bool touchesPointer(Game& game, Int capsule) {
    const scene::Rect border = capsuleClip(game, capsule)["framex"].bounds();
    return border.overlaps(game.stage.screen["hitx"].bounds());
}

void roll(Game& game, Int capsule) {
    game.state.arnd[capsule] = game.random.between(1, highestRoll);
}

void resetCapsules(GameState& state) {
    state.slowdown = Flag::Off;
    state.play.fill(Flag::Off);
    for (Int capsule = 1; capsule <= beltCapsules; ++capsule) {
        state.t[capsule] = ticksBetweenCapsules * capsule;
    }
}

void moveCapsules(Game& game) {
    GameState& state = game.state;
    const CaseGroup group = caseNumbered(state.gachacase).group;
    state.timer -= state.dblspeed;
    for (Int capsule = 1; capsule <= beltCapsules; ++capsule) {
        Clip& clip = capsuleClip(game, capsule);
        clip.x -= state.speed;
        state.t[capsule] -= state.dblspeed;
        state.aprize[capsule] = prizeOfRoll(group, state.arnd[capsule]);
        clip["framex"].show(borderOfPrize(group, state.aprize[capsule]));
    }
}

void playCruiseTick(Game& game) {
    GameState& state = game.state;
    if (state.dblspeed == normalPace) {
        for (const Int ticksLeft : state.t) {
            if (ticksLeft == state.ticknum) game.sounds.play(sound::ticksfx);
        }
    } else if (--state.dblspeedtimer < 1) {
        game.sounds.play(sound::ticksfx);
        state.dblspeedtimer = doubleSpeedTickPeriod;
    }
}

// A capsule that has run its way comes round again with a new roll.
void recycleCapsules(Game& game) {
    GameState& state = game.state;
    for (Int capsule = 1; capsule <= beltCapsules; ++capsule) {
        if (state.t[capsule] >= 1) continue;
        capsuleClip(game, capsule).x = game.stage.screen["spawn"].x;
        state.t[capsule] = state.timerx;
        roll(game, capsule);
    }
}

void cruise(Game& game) {
    GameState& state = game.state;
    if (state.timer >= slowDownTicks) {
        playCruiseTick(game);
        recycleCapsules(game);
        return;
    }
    const Int speed = game.random.between(slowestBrakeStart, fastestBrakeStart) * state.dblspeed;
    game.platform.process.trace(std::to_string(speed));
    state.speed = static_cast<double>(speed);
    state.slowdown = Flag::On;
}

double braking(const GameState& state) {
    const Brakes& brakes = state.dblspeed == normalPace ? normalBrakes : doubleBrakes;
    return state.speed > brakes.fastAbove ? brakes.hard : brakes.gentle;
}

// Each capsule ticks once, as it reaches the pointer.
void slowDown(Game& game) {
    GameState& state = game.state;
    state.speed -= braking(state);
    if (!state.effectsOn()) return;

    for (Int capsule = 1; capsule <= beltCapsules; ++capsule) {
        if (state.play[capsule] == Flag::On || !touchesPointer(game, capsule)) continue;
        game.sounds.play(sound::ticksfx);
        state.play[capsule] = Flag::On;
    }
}

}  // namespace

void setUpBelt(Game& game) {
    GameState& state = game.state;
    resetCapsules(state);
    state.arnd.fill(1);
    state.speed = waitingSpeed;
    state.timer = waitingTimer;
    state.timerx = state.t[beltCapsules];
    state.ticknum = cruiseTickAt;
    state.dblspeed = normalPace;
    state.dblspeedtimer = doubleSpeedTickPeriod;
    for (Int capsule = 1; capsule <= beltCapsules; ++capsule) {
        const bool modest = state.gachacase >= firstModestCase && capsule <= capsulesInView;
        state.aprize[capsule] = modest ? 1 : game.random.between(1, bestIdlePrize);
        Clip& clip = capsuleClip(game, capsule);
        clip.show(unitOfPrize(state.gachacase, state.aprize[capsule]));
        state.ax[capsule] = clip.x;
    }
}

void launchBelt(Game& game) {
    GameState& state = game.state;
    resetCapsules(state);
    for (Int capsule = 1; capsule <= beltCapsules; ++capsule) {
        capsuleClip(game, capsule).x = state.ax[capsule];
        roll(game, capsule);
    }
    state.timer = game.random.between(shortestSpin, longestSpin);
    state.speed = cruiseSpeed * static_cast<double>(state.dblspeed);
}

void runBelt(Game& game) {
    const GameState& state = game.state;
    moveCapsules(game);
    if (state.slowdown == Flag::Off) cruise(game);
    if (state.slowdown == Flag::On && state.timer > 0) slowDown(game);
    followBelt(game.stage.screen, state.speed / static_cast<double>(state.dblspeed));
}

std::optional<Int> prizeAtPointer(Game& game) {
    for (Int capsule = 1; capsule <= beltCapsules; ++capsule) {
        if (touchesPointer(game, capsule)) return game.state.aprize[capsule];
    }
    return std::nullopt;
}

}  // namespace mirakosu::gacha
