#include "panels/tutorial_lessons.h"

#include <algorithm>

#include "panels/tutorial_steps.h"

namespace mirakosu::panels {

void Lessons::reset() {
    *this = {};
}

void Lessons::watch(const Game& game) {
    const GameState& state = game.state;
    if (state.tutorial <= firstGuidedStep || state.tutorialFinished()) reset();

    const Glance now{game.shown(), state.tutorial, state.startgacha, state.selectchar,
                     state.gameover};
    const bool same = now.screen == last_.screen;
    const bool counted = now.step > last_.step;

    // The prize card goes when it is tapped, or when the auto mode spins on.
    if (same && now.screen == Screen::CapsuleGame && last_.spin == SpinPhase::Award &&
        (now.spin != SpinPhase::Award || counted)) {
        spun_ = true;
    }
    // Only the tutorial's unit counts as it takes up the chosen slot.
    if (same && now.screen == Screen::Units && last_.slotChosen != 0 && now.slotChosen == 0 &&
        counted) {
        placed_ = true;
    }
    if (now.screen != Screen::Battle) struck_ = false;
    if (now.screen == Screen::Battle && now.end == BattleEndState::Running) {
        struck_ = struck_ || std::ranges::any_of(state.attack, [](SlotActionState action) {
                      return action != SlotActionState::Ready;
                  });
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
