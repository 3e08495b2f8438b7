// Measures the rules alone: auto battles one after another, with nothing drawn.

#include "bench/report.h"
#include "bench/veteran.h"

namespace mirakosu::bench {
namespace {

constexpr Int measuredTicks = 500'000;

// Sets the mode before entering the squad screen, and turns auto battle on once the battle has
// been started. Emptying the recorder keeps the calls of one battle from piling up on those of the
// next.
void startAutoBattle(drive::Player& player) {
    player.game->state.battlemode = BattleMode::Survival;
    player.game->goTo(Screen::SquadSelect);
    player.tap("startbattlebt");
    player.game->state.autobattle = Flag::On;
    player.recorder.takeCalls();
}

void measure(Report& report) {
    Veteran veteran;
    drive::Player& player = veteran.player;
    for (const char* control : wayHome) player.tap(control);

    Int ticks = 0;
    double seconds = 0;
    while (ticks < measuredTicks) {
        startAutoBattle(player);
        const Clock::time_point start = Clock::now();
        // Only the ticks are on the clock, not the setup. A battle is played to its end even when
        // it passes the target, so the rate divides by the ticks really made.
        for (; player.game->state.gameover == BattleEndState::Running; ++ticks) player.tick();
        seconds += secondsSince(start);
    }
    report.atLeast("rules alone: ticks a second in battle", 100'000,
                   static_cast<double>(ticks) / seconds, "");
}

}  // namespace
}  // namespace mirakosu::bench

int main() {
    return mirakosu::bench::run(mirakosu::bench::measure);
}
