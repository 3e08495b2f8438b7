#pragma once

#include "platform/number.h"

namespace mirakosu {

// Work that one part of the game leaves for a per-frame function, which sets it back when done.
enum class Request : Int { Idle = 1, Pending };

// The two-state flag whose resting value is "no".
enum class Flag : Int { Off = 1, On };

constexpr Flag flagFor(bool on) {
    return on ? Flag::On : Flag::Off;
}

}  // namespace mirakosu
