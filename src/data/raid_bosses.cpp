/*
 * Gives a raid boss its strength and the units it can be drawn from, each from a table of level
 * bands. Both lookups walk the rows in order and let the last matching row win, so bands must
 * stand in rising order of level, for the units within each stage. Above the last band its values
 * go on applying.
 */
#include "data/raid_bosses.h"

#include <algorithm>
#include <array>

namespace mirakosu {
namespace {

// The rates are multiplied by the whole level, not by the levels past the band's start, so stats
// jump at a boundary: level 300 has 300 * 290000 = 87000000 HP and level 301 has 301 * 320000 =
// 96320000.
struct StatBand {
    Int fromLevel;
    Int hpPerLevel;
    Int hitPerLevel;
};

struct BossBand {
    Int stage;
    Int fromLevel;
    std::array<Int, 20> units;  // as many as there are, then zeros
};

// clang-format off
constexpr auto RaidStatBands = std::to_array<StatBand>({
//  level      HP    hit
    {1,      2000,    30},
    {2,      5000,    50},
    {10,    10000,   100},
    {20,    20000,   150},
    {30,    30000,   200},
    {40,    40000,   350},
    {50,    50000,   450},
    {60,    60000,   600},
    {70,    70000,   750},
    {80,    80000,  1000},
    {90,    90000,  1250},
    {100,  100000,  1500},
    {110,  110000,  2000},
    {120,  120000,  2500},
    {130,  130000,  3000},
    {140,  140000,  3500},
    {150,  150000,  4000},
    {160,  160000,  4000},
    {170,  170000,  4500},
    {180,  180000,  4500},
    {190,  190000,  5000},
    {200,  200000,  5000},
    {210,  210000,  5500},
    {220,  220000,  5500},
    {230,  230000,  6000},
    {240,  240000,  6000},
    {250,  250000,  6500},
    {260,  260000,  6500},
    {270,  270000,  7000},
    {280,  280000,  7000},
    {290,  290000,  7500},
    {301,  320000,  7700},
    {351,  350000,  8000},
    {401,  380000,  8300},
    {451,  410000,  8600},
    {501,  440000,  8900},
    {551,  480000,  9300},
    {601,  540000,  9700},
    {651,  580000, 10300},
    {701,  640000, 10900},
    {751,  690000, 11500},
    {801,  750000, 12200},
    {851,  800000, 13000},
    {901,  900000, 14000},
    {951, 1000000, 15000},
});

constexpr auto RaidBossTable = std::to_array<BossBand>({
//  stage  level units
    {1,    1,   {1, 2, 12, 32}},
    {1,    10,  {5, 25, 47}},
    {1,    20,  {19, 8, 9}},
    {1,    30,  {10, 90}},
    {2,    1,   {3, 14, 11, 22, 43}},
    {2,    10,  {15, 37}},
    {2,    20,  {15, 37}},
    {2,    30,  {20, 60}},
    {3,    1,   {13, 21, 24, 34, 44}},
    {3,    10,  {7, 26, 46}},
    {3,    20,  {18, 28, 29}},
    {3,    30,  {30, 70}},
    {4,    1,   {4, 23, 31, 33}},
    {4,    10,  {17, 36, 35}},
    {4,    20,  {38, 39, 99}},
    {4,    30,  {40, 100}},
    {5,    1,   {41, 42}},
    {5,    10,  {6, 16, 27, 45}},
    {5,    20,  {48, 49}},
    {5,    30,  {50, 80}},
    {6,    1,   {1, 2, 3, 4, 11, 12, 13, 14, 21, 22,
                 23, 24, 31, 32, 33, 34, 41, 42, 43, 44}},
    {6,    10,  {161, 162, 163, 164, 165, 166, 167, 168, 169, 170,
                 171, 172, 173, 174, 175, 176, 177, 178, 179, 180}},
});
// clang-format on

static_assert(std::ranges::is_sorted(RaidStatBands, {}, &StatBand::fromLevel));

}  // namespace

RaidBossStats raidBossStats(Int level) {
    StatBand reached = RaidStatBands.front();
    for (const StatBand& band : RaidStatBands) {
        if (level >= band.fromLevel) reached = band;
    }
    return {level * reached.hpPerLevel, level * reached.hitPerLevel};
}

std::span<const Int> raidBosses(Int stage, Int level) {
    std::span<const Int> reached;
    // Rows are taken by reference because the span points into them; a copy would leave it
    // dangling.
    for (const BossBand& band : RaidBossTable) {
        // The empty test accepts a stage's first row at any level. Stage 1 at level 25 passes the
        // rows from 1, 10 and 20 and ends with units 19, 8 and 9. An unknown stage leaves the span
        // empty.
        if (band.stage == stage && (reached.empty() || level >= band.fromLevel)) {
            // The span ends before the first zero, or takes in the whole row when all 20 places
            // are filled.
            reached = {band.units.begin(), std::ranges::find(band.units, 0)};
        }
    }
    return reached;
}

}  // namespace mirakosu
