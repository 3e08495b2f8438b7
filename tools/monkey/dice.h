#pragma once

#include <iterator>

#include "shell/random.h"

namespace mirakosu::monkey {

// The monkey's own source of chance, apart from the game's.
class Dice : public Random {
public:
    using Random::Random;

    bool oneIn(Int odds) { return between(1, odds) == 1; }

    auto& oneOf(auto& choices) { return choices[between(0, std::ssize(choices) - 1)]; }

    // One of the choices, each as likely as its `weight` says.
    auto& weighted(auto& choices) {
        Int total = 0;
        for (const auto& choice : choices) total += choice.weight;
        auto chosen = std::begin(choices);
        for (Int lot = between(1, total); lot > chosen->weight; ++chosen) lot -= chosen->weight;
        return *chosen;
    }
};

}  // namespace mirakosu::monkey
