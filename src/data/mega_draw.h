#pragma once

#include <array>

#include "data/units.h"

namespace mirakosu {

constexpr Int megaPullPrice = 2;  // in gems
constexpr Int levelsPerMegaCard = 4;
constexpr Int megaAchievementScore = 100'000;

// A card of the mega pull takes a tier by its roll, then one of the tier's rows by its draw code.
struct MegaTier {
    Rarity rarity;
    Int lowestRoll;
    Int highestRoll;
    Int firstCode;
    Int lastCode;
    Int border;  // of the card's face, among those of case 1
    Int chocolates;
    Int score;

    [[nodiscard]] constexpr Int percent() const { return highestRoll - lowestRoll + 1; }
};

// clang-format off
constexpr auto megaTiers = std::to_array<MegaTier>({
//   rarity             rolls    codes     border  chocolates  score
    {Rarity::Rare,       6,  46, 101, 154,  1,       6,         2500},
    {Rarity::SuperRare, 47,  80, 201, 242,  5,      20,         5000},
    {Rarity::UltraRare, 81, 100, 301, 358,  8,     100,        10000},
    {Rarity::MegaRare,   1,   5, 401, 426, 10,     600,        30000},
});
// clang-format on

const MegaTier& megaTierOfRoll(Int roll);
const MegaTier& megaTierOfCode(Int code);

// The row of a draw code: its tier's units stand in the order of their ids. Nine rows differ from
// the catalogue.
UnitEntry megaDrawRow(Int code);

}  // namespace mirakosu
