#include "shell/random.h"

#include <random>

namespace mirakosu {

// Out of the header, which nearly every file includes: <random> is slow to compile.
struct Random::Engine : std::mt19937_64 {};

Random::Random(std::uint64_t seed) : engine_(std::make_unique<Engine>()) {
    engine_->seed(seed);
}

Random::~Random() = default;

Int Random::between(Int low, Int high) {
    return low + static_cast<Int>(next() * static_cast<double>(high - low + 1));
}

double Random::next() {
    // The standard distributions differ between libraries; the engine's top 53 bits do not.
    if (queued_.empty()) return static_cast<double>((*engine_)() >> 11) * 0x1p-53;

    const double value = queued_.front();
    queued_.pop_front();
    return value;
}

}  // namespace mirakosu
