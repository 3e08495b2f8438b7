#pragma once

#include <array>
#include <string_view>

#include "platform/number.h"

namespace mirakosu {

struct Skill {
    Int number;
    std::string_view title;
    std::string_view stat;
    Int cap;
    Int percentPerLevel;
};

// Two skills for every unit, then one for each element in the order of their codes.
// clang-format off
constexpr auto skills = std::to_array<Skill>({
//      title              stat   cap  % a level
    {1, "Stout Hearts",    "HP",  50,  2},
    {2, "Fighting Spirit", "ATK", 50,  1},
    {3, "Rising Tide",     "ATK", 50,  2},
    {4, "Deep Roots",      "ATK", 50,  2},
    {5, "Wildfire",        "ATK", 50,  2},
    {6, "Daybreak",        "ATK", 50,  2},
    {7, "Nightfall",       "ATK", 50,  2},
    {8, "Perfect Balance", "ATK", 75,  2},
});
// clang-format on

constexpr Int skillCount = skills.size();
constexpr Int firstElementSkill = 3;

// A reset is for a player who has spent nearly all of their points.
constexpr Int skillResetGems = 2;
constexpr Int mostPointsLeftToReset = 3;

}  // namespace mirakosu
