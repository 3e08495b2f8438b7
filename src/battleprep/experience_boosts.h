#pragma once

#include <array>

#include "shell/state/battle_setup_state.h"

namespace mirakosu::battleprep {

// A quest's experience can be multiplied for gems, which are paid when the battle starts.
struct BoostOffer {
    ExperienceBoost boost;
    const char* toggle;
    Int factor;
    Int gems;
};

// The highlight `expsel` has a view for each, in this order.
constexpr std::array<BoostOffer, 3> boostOffers{{
    {ExperienceBoost::Triple, "expa", 3, 1},
    {ExperienceBoost::Sevenfold, "expb", 7, 2},
    {ExperienceBoost::None, nullptr, 1, 0},
}};

constexpr Int highlightOf(ExperienceBoost boost) {
    if (boost == ExperienceBoost::Triple) return 1;
    return boost == ExperienceBoost::Sevenfold ? 2 : 3;
}

constexpr const BoostOffer& offerOf(ExperienceBoost boost) {
    return boostOffers.at(highlightOf(boost) - 1);
}

}  // namespace mirakosu::battleprep
