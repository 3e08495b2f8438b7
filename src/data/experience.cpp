#include "data/experience.h"

#include <algorithm>
#include <array>

namespace mirakosu {
namespace {

// A run of levels, up to the next row's, whose need grows evenly.
struct Band {
    Int firstLevel;
    Int need;
    Int growth;
};

// clang-format off
constexpr auto PlayerExpTable = std::to_array<Band>({
//  level     need  growth
    {  1,      100,    100},
    {  5,      700,    300},
    {  7,     1400,    400},
    { 10,     2700,    600},
    { 12,     4000,    800},
    { 15,     6500,   1000},
    { 17,     8000,   1000},
    { 30,    22000,   2000},
    { 40,    43000,   3000},
    { 47,    67000,   1500},
    { 49,    70000,   4000},
    { 60,   115000,   5000},
    { 78,   210000,  10000},
    { 98,   450000,  50000},
    {100,  1000000,  10000},
});
// clang-format on

}  // namespace

Int experienceToLeave(Int level) {
    // No player comes near the upper bound; it keeps the need of an odd saved level positive.
    level = std::clamp<Int>(level, 1, 1'000'000'000'000);
    const Band& band =
        *(std::ranges::upper_bound(PlayerExpTable, level, {}, &Band::firstLevel) - 1);
    return band.need + band.growth * (level - band.firstLevel);
}

}  // namespace mirakosu
