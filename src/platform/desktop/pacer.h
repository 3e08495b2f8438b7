#pragma once

#include <chrono>

#include "platform/scene/scene.h"

namespace mirakosu::desktop {

// Says when ticks are due: on an even beat, which starts afresh after a stall and never catches up.
class Pacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration period =
        Clock::duration(std::chrono::seconds(1)) / scene::ticksPerSecond;

    // When the tick after the one that begins now is due.
    Clock::time_point next(Clock::time_point now) {
        const bool stalled = now - due_ >= period;
        due_ = (stalled ? now : due_) + period;
        return due_;
    }

private:
    Clock::time_point due_;
};

}  // namespace mirakosu::desktop
