/*
 * Evaluates keyed motion: valueOn finds the keys on either side of a view, turns the view into
 * progress between them, bends that with eased and blends the two values.
 */
#include "platform/scene/motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mirakosu::scene {

double eased(Ease ease, double progress) {
    const double rest = 1 - progress;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::In: return progress * progress * progress;
        case Ease::Out: return 1 - rest * rest * rest;
        case Ease::InOut: return progress * progress * (3 - 2 * progress);
        // Passes 1 before it settles: progress 0.5 gives 1 - 0.25 * (1.35 - 1.7) = 1.0875.
        case Ease::Overshoot: return 1 - rest * rest * (2.7 * rest - 1.7);
        case Ease::Jump: return std::floor(progress);
    }
    return progress;
}

double valueOn(std::span<const Key> keys, Int view) {
    // Needs at least one key, sorted by view. The search finds the first key strictly after the
    // view, so the divisor below is never 0 and, of two keys on one view, the later counts.
    const auto next = std::ranges::upper_bound(keys, view, {}, &Key::view);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& last = *(next - 1);
    const double progress =
        static_cast<double>(view - last.view) / static_cast<double>(next->view - last.view);
    return std::lerp(last.value, next->value, eased(next->ease, progress));
}

double wave(Int view, double period) {
    return std::sin(2 * std::numbers::pi * static_cast<double>(view - 1) / period);
}

}  // namespace mirakosu::scene
