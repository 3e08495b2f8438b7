#include "panels/tutorial_lessons.h"

#include <algorithm>

#include "panels/tutorial_steps.h"

namespace mirakosu::panels {
namespace {

// The unit that the tutorial has the player put into the squad.
constexpr Int tutorialUnit = 2;

// A slot of the squads that now holds the tutorial's unit, and held another before.
bool takesTheTutorialUnit(const Family<Int, slotCount>& before,
                          const Family<Int, slotCount>& after) {
    for (Int slot = 1; slot <= slotCount; ++slot) {
        if (after[slot] == tutorialUnit && before[slot] != tutorialUnit) return true;
    }
    return false;
}

// Where the game starts, or takes a copy restored from elsewhere, and any step may follow.
bool startsAfresh(const Game& game) {
    const Screen shown = game.shown();
    return shown == Screen::Boot || shown == Screen::Load || shown == Screen::Title;
}

}  // namespace

void Lessons::reset() {
    *this = {};
}

void Lessons::watch(const Game& game) {
    const GameState& state = game.state;
    // A new game, a replay, a reset or a restore: what was done before is not what is due now.
    if (state.tutorial <= firstGuidedStep || state.tutorialFinished() || startsAfresh(game))
        reset();

    const Glance now{game.shown(), state.tutorial, state.startgacha, state.unit, state.gameover};
    const bool same = now.screen == last_.screen;
    const bool counted = now.step > last_.step;

    // The prize card goes when it is tapped, or when the auto mode spins on.
    if (same && now.screen == Screen::CapsuleGame && last_.spin == SpinPhase::Award &&
        (now.spin != SpinPhase::Award || counted)) {
        spun_ = true;
    }
    // Placed by the player's hand on the units screen; its entry also writes to the squad.
    if (same && now.screen == Screen::Units && takesTheTutorialUnit(last_.squads, now.squads)) {
        placed_ = true;
    }
    // A blow has landed once its attack is done, perhaps as the last one; one that is only started
    // may still be given up.
    if (now.screen != Screen::Battle) struck_ = false;
    const bool ran = now.end == BattleEndState::Running || last_.end == BattleEndState::Running;
    if (now.screen == Screen::Battle && ran) {
        struck_ = struck_ || std::ranges::count(state.attack, SlotActionState::Done) > 0;
    }
    if (same && now.screen == Screen::Battle && last_.end == BattleEndState::Running &&
        now.end != BattleEndState::Running && struck_) {
        fought_ = true;
    }
    last_ = now;
}

Lesson Lessons::due() const {
    if (!spun_) return Lesson::Spin;
    if (!placed_) return Lesson::Place;
    return fought_ ? Lesson::Learnt : Lesson::Fight;
}

}  // namespace mirakosu::panels
