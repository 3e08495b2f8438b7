#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "platform/number.h"

namespace mirakosu {

// The rules' source of chance. Decoration never draws from it, so a seed and a script give the same
// game every time.
class Random {
public:
    explicit Random(std::uint64_t seed);
    ~Random();

    // A whole number from `low` to `high`, for one draw.
    Int between(Int low, Int high);

    // Has a coming draw take this value in [0, 1), after any queued before it.
    void queue(double value) { queued_.push_back(value); }

private:
    struct Engine;

    double next();

    std::unique_ptr<Engine> engine_;
    std::deque<double> queued_;
};

}  // namespace mirakosu
