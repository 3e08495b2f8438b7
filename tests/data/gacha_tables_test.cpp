#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "data/capsule_odds.h"
#include "data/mega_draw.h"

namespace mirakosu {
namespace {

TEST(CapsuleOdds, BothEdgesOfEveryRangeGiveItsPrize) {
    // clang-format off
    constexpr std::pair<Int, Int> ranges[][prizesPerCase] = {
        {{89, 100}, {77, 88}, {65, 76}, {49, 64}, {37, 48}, {25, 36}, {13, 24}, {8, 12}, {3, 7}, {1, 2}},
        {{87, 100}, {73, 86}, {59, 72}, {45, 58}, {31, 44}, {25, 30}, {19, 24}, {13, 18}, {7, 12}, {1, 6}},
        {{1, 19}, {20, 38}, {39, 74}, {75, 78}, {79, 82}, {83, 86}, {87, 90}, {91, 94}, {95, 98}, {99, 100}},
        {{1, 38}, {39, 72}, {73, 77}, {78, 82}, {83, 87}, {88, 92}, {93, 97}, {98, 98}, {99, 99}, {100, 100}},
        {{1, 22}, {23, 45}, {46, 68}, {69, 74}, {75, 80}, {81, 86}, {87, 92}, {93, 98}, {99, 99}, {100, 100}},
    };
    // clang-format on
    for (CaseGroup group = 1; group <= std::ssize(ranges); ++group) {
        for (Int prize = 1; prize <= prizesPerCase; ++prize) {
            const auto [lowest, highest] = ranges[group - 1][prize - 1];
            EXPECT_EQ(prizeOfRoll(group, lowest), prize) << "group " << group;
            EXPECT_EQ(prizeOfRoll(group, highest), prize) << "group " << group;
        }
    }
}

// The borders and the legend are shared by a group, so its cases must agree on their rarities.
TEST(CapsuleOdds, TheCasesOfAGroupShareTheirRarities) {
    constexpr std::string_view starsByGroup[] = {"1111222334", "1111133333", "1123333334",
                                                 "1233333444", "2223333344"};
    for (Int unit = 1; unit <= unitCount; ++unit) {
        const auto stars = starsByGroup[caseNumbered(caseOfUnit(unit)).group - 1];
        EXPECT_EQ(starsOf(unitEntry(unit).rarity), stars[(unit - 1) % 10] - '0') << unit;
    }
}

TEST(MegaDraw, BothEdgesOfEveryRangeGiveItsTier) {
    using enum Rarity;
    constexpr std::pair<Int, Rarity> edges[] = {{1, MegaRare},   {5, MegaRare},   {6, Rare},
                                                {46, Rare},      {47, SuperRare}, {80, SuperRare},
                                                {81, UltraRare}, {100, UltraRare}};
    for (const auto& [roll, rarity] : edges) EXPECT_EQ(megaTierOfRoll(roll).rarity, rarity) << roll;
}

TEST(MegaDraw, EveryUnitHasOneRowInOrderAndOnlyNineDifferFromTheCatalogue) {
    std::set<Int> drawn;
    std::vector<std::pair<Int, Int>> variants;
    for (const MegaTier& tier : megaTiers) {
        Int previous = 0;
        for (Int code = tier.firstCode; code <= tier.lastCode; ++code) {
            const UnitEntry row = megaDrawRow(code);
            const UnitEntry& usual = unitEntry(row.id);
            EXPECT_GT(row.id, std::exchange(previous, row.id));
            drawn.insert(row.id);
            if (row.name != usual.name || row.element != usual.element ||
                tier.rarity != usual.rarity) {
                variants.emplace_back(code, row.id);
            }
        }
    }
    EXPECT_EQ(std::ssize(drawn), unitCount);
    const decltype(variants) expected{{122, 52},  {131, 73}, {133, 81}, {215, 47}, {221, 67},
                                      {234, 122}, {304, 19}, {315, 78}, {317, 88}};
    EXPECT_EQ(variants, expected);
}

}  // namespace
}  // namespace mirakosu
