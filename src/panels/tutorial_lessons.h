#pragma once

#include "shell/game.h"

namespace mirakosu::panels {

// What the tutorial teaches, in the order in which it teaches it.
enum class Lesson { Spin, Place, Fight, Learnt };

// What the guide has seen the player do. A player who strays may skip a step's count, or count a
// step without doing what it teaches; she goes by what was done.
class Lessons {
public:
    // Looks at the game once a tick, after its per-frame functions, whatever the step.
    void watch(const Game& game);
    [[nodiscard]] Lesson due() const;

private:
    struct Glance {
        Screen screen = Screen::Boot;
        Int step = 0;
        SpinPhase spin{};
        Family<Int, slotCount> squads;
        BattleEndState end{};
    };

    void reset();

    bool spun_ = false;    // a prize won and taken
    bool placed_ = false;  // the tutorial's unit put into a squad slot that held another
    bool fought_ = false;  // a battle, in which a blow of the squad landed, fought to its end
    bool struck_ = false;  // in the battle on show
    Glance last_;
};

}  // namespace mirakosu::panels
