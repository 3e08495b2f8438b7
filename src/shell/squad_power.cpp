#include "shell/squad_power.h"

#include <algorithm>
#include <cmath>

#include "data/element_match.h"
#include "data/units.h"

namespace mirakosu {
namespace {

// The bounds matter only to the levels of an odd save, whose product might not fit.
Int roundedDown(double value) {
    return static_cast<Int>(std::floor(std::clamp(value, -1e18, 1e18)));
}

}  // namespace

void matchElements(GameState& state, Element opponent) {
    for (Int slot = 1; slot <= slotCount; ++slot) {
        state.unitbonus[slot] = elementMultiplier(state.unitelement[slot], opponent);
    }
}

Advantage advantageAt(const GameState& state, Int position) {
    const double multiplier = state.unitbonus[state.slotAt(position)];
    if (multiplier > 1) return Advantage::Strong;
    return multiplier < 1 ? Advantage::Weak : Advantage::Even;
}

// Here and below the order of the factors decides the last digit: keep it.
Int hpAt(const GameState& state, Int position) {
    const Int slot = state.slotAt(position);
    const auto base = static_cast<double>(baseHp(state.unitlevel[slot], state.unitrarity[slot]));
    return roundedDown(base * state.unitbonus[slot] * state.bonushp);
}

Int damageAt(const GameState& state, Int position) {
    const Int slot = state.slotAt(position);
    const auto base =
        static_cast<double>(baseAttack(state.unitlevel[slot], state.unitrarity[slot]));
    return roundedDown(base * state.unitbonus[slot] * state.bonusatk * state.givebonus[position]);
}

}  // namespace mirakosu
