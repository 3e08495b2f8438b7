/*
 * Works out the bosses of a run from how many were defeated: their stats, the pool to draw from,
 * and the unit and element behind a draw. A pool spans the same few prizes in each of the first
 * ten cases, and its draws are numbered from 1 to its size.
 */
#include "data/run_bosses.h"

#include <algorithm>
#include <array>

#include "data/units.h"

namespace mirakosu {
namespace {

// Used while none is defeated, when multiplying by the count would give 0.
constexpr RunBossStats firstBoss{500, 50};
constexpr Int poolCases = 10;

// From `defeated` on, a boss has this much for each one defeated before it.
struct Band {
    Int defeated;
    Int hp;
    Int hitBase;
};

// clang-format off
constexpr auto bands = std::to_array<Band>({
    {  1,     5'000,     50},
    {  5,    10'000,    100},
    { 10,    20'000,    150},
    { 15,    30'000,    200},
    { 20,    40'000,    350},
    { 25,    50'000,    450},
    { 30,    60'000,    600},
    { 35,    70'000,    750},
    { 40,    80'000,  1'000},
    { 45,    90'000,  1'250},
    { 50,   100'000,  1'500},
    { 55,   120'000,  2'000},
    { 60,   140'000,  2'500},
    { 65,   160'000,  3'000},
    { 70,   180'000,  3'500},
    { 75,   200'000,  4'000},
    { 80,   230'000,  4'500},
    { 85,   260'000,  5'000},
    { 90,   290'000,  6'000},
    { 95,   320'000,  7'000},
    {100,   350'000,  8'000},
    {105,   400'000,  9'000},
    {110,   500'000, 10'000},
    {115,   600'000, 12'500},
    {120,   700'000, 15'000},
    {125,   800'000, 20'000},
    {130,   900'000, 25'000},
    {135, 1'000'000, 30'000},
    {140, 1'100'000, 35'000},
    {145, 1'200'000, 40'000},
    {150, 1'500'000, 50'000},
});
// clang-format on

static_assert(std::ranges::is_sorted(bands, {}, &Band::defeated));

}  // namespace

RunBossStats runBossStats(Int defeated) {
    if (defeated < bands.front().defeated) return firstBoss;

    // The return above ensures that a band precedes the one found. With 12 defeated it is the band
    // from 10, giving 240000 HP and a hit base of 1800.
    const Band& band = *(std::ranges::upper_bound(bands, defeated, {}, &Band::defeated) - 1);
    return {defeated * band.hp, defeated * band.hitBase};
}

Int RunBossPool::size() const {
    return poolCases * prizes;
}

Int RunBossPool::unitNumbered(Int draw) const {
    // Goes through one case's prizes before the next case. In the pool {5, 3}, draw 8 is case 7 /
    // 3 + 1 = 3 and prize 5 + 7 % 3 = 6, so unit 26.
    return unitOfPrize((draw - 1) / prizes + 1, firstPrize + (draw - 1) % prizes);
}

// Every ten bosses the rarity rises, from Rare to Mega Rare.
RunBossPool runBossPool(Int defeated) {
    constexpr auto pools = std::to_array<RunBossPool>({{1, 4}, {5, 3}, {8, 2}, {10, 1}});
    // The clamp holds the last pool from 30 defeated on.
    return pools.at(std::clamp<Int>(defeated / 10, 0, std::ssize(pools) - 1));
}

Element runBossElement(Int unit) {
    // Unit 3 fights as Fire without a look at the catalogue.
    return unit == 3 ? Element::Fire : unitEntry(unit).element;
}

}  // namespace mirakosu
