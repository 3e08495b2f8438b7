#pragma once

#include <span>
#include <string_view>

#include "bench/tourist.h"

namespace mirakosu::bench {

// A screen or a panel, and what a player does there.
struct Stop {
    std::string_view name;
    void (*visit)(Tourist&);
};

// The stops from the boot screen to the home screen, in their order.
std::span<const Stop> arrival();
// All the others. Each sets out from the home screen.
std::span<const Stop> tour();

// Rushes through every unit's card and every backdrop, faster than any player.
void seeEverything(Tourist& tourist);

}  // namespace mirakosu::bench
