/*
 * Checks the tables behind the capsule cases and the mega draw against copies written out by hand.
 * Rolls are tried at both edges of each range, and the ranges touch from 1 to 100, so a border
 * moved by one fails on at least one side. In the mega draw a roll picks a tier and a code picks a
 * unit within it, so the later tests walk the codes of each tier and compare their rows with the
 * unit catalogue.
 */
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/capsule_odds.h"
#include "data/mega_draw.h"

namespace mirakosu {
namespace {

TEST(Cases, OnlyCasesFiveAndEightShareATrackAndEachGroupHoldsItsCases) {
    // One group per case, in case order. Cases count from 1 and the array from 0, so case 13 reads
    // groups[12], which is 3.
    constexpr CaseGroup groups[caseCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 4, 4, 4, 5};
    std::set<std::string_view> tracks;
    std::set<std::string_view> voices;
    for (Int gachaCase = 1; gachaCase <= caseCount; ++gachaCase) {
        const Case& row = caseNumbered(gachaCase);
        EXPECT_EQ(row.number, gachaCase);
        EXPECT_EQ(row.group, groups[gachaCase - 1]) << gachaCase;
        EXPECT_EQ(row.track.volume, 1) << gachaCase;
        tracks.insert(row.track.asset);
        voices.insert(row.voice.asset);
    }
    EXPECT_EQ(caseNumbered(5).track.asset, caseNumbered(8).track.asset);
    // Eighteen cases with one shared track leave 17 names. Together with the line above this shows
    // that no other two cases share one, while the voices all differ.
    EXPECT_EQ(tracks.size(), 17U);
    EXPECT_EQ(voices.size(), 18U);
}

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
            // Rows are groups and columns are prizes, both counted from 1 outside the array. Group
            // 1 with prize 3 reads {65, 76}, and both rolls must give prize 3. Groups 1 and 2 run
            // downwards, with prize 1 on the highest rolls; the others run upwards.
            const auto [lowest, highest] = ranges[group - 1][prize - 1];
            EXPECT_EQ(prizeOfRoll(group, lowest), prize) << "group " << group;
            EXPECT_EQ(prizeOfRoll(group, highest), prize) << "group " << group;
        }
    }
}

// The borders and the legend are shared by a group, so its cases must agree on their rarities.
TEST(CapsuleOdds, TheCasesOfAGroupShareTheirRarities) {
    // One string per group and one digit per prize, the digit being the number of stars.
    constexpr std::string_view starsByGroup[] = {"1111222334", "1111133333", "1123333334",
                                                 "1233333444", "2223333344"};
    for (Int unit = 1; unit <= unitCount; ++unit) {
        // Each case holds ten units in a row, so the last digit of unit - 1 is the prize's place.
        // Unit 122 belongs to case 13 in group 3, has place 1 in "1123333334" and so must have one
        // star.
        const auto stars = starsByGroup[caseNumbered(caseOfUnit(unit)).group - 1];
        EXPECT_EQ(starsOf(unitEntry(unit).rarity), stars[(unit - 1) % 10] - '0') << unit;
    }
}

TEST(MegaDraw, BothEdgesOfEveryRangeGiveItsTier) {
    using enum Rarity;
    // The tiers do not lie in order of rarity: the rarest takes rolls 1 to 5, and Rare follows
    // with 6 to 46.
    constexpr std::pair<Int, Rarity> edges[] = {{1, MegaRare},   {5, MegaRare},   {6, Rare},
                                                {46, Rare},      {47, SuperRare}, {80, SuperRare},
                                                {81, UltraRare}, {100, UltraRare}};
    for (const auto& [roll, rarity] : edges) EXPECT_EQ(megaTierOfRoll(roll).rarity, rarity) << roll;
}

// Each tier's units as the draw lists them, in runs of ids; the codes count through them.
TEST(MegaDraw, EveryCodeDrawsItsListedUnit) {
    using Run = std::pair<Int, Int>;
    // clang-format off
    const std::vector<Run> lists[] = {
        {{1, 4}, {11, 14}, {21, 24}, {31, 34}, {41, 44}, {51, 54}, {61, 64}, {71, 74}, {81, 84},
         {91, 94}, {101, 104}, {111, 115}, {121, 121}, {131, 131}, {141, 141}, {151, 151},
         {161, 161}},
        {{5, 7}, {15, 17}, {25, 27}, {35, 37}, {45, 47}, {55, 57}, {65, 67}, {75, 77}, {85, 87},
         {95, 97}, {105, 107}, {122, 123}, {132, 132}, {142, 142}, {152, 152}, {162, 162},
         {171, 173}},
        {{8, 9}, {18, 19}, {28, 29}, {38, 39}, {48, 49}, {58, 59}, {68, 69}, {78, 79}, {88, 89},
         {98, 99}, {108, 109}, {116, 120}, {124, 129}, {133, 137}, {143, 147}, {153, 157},
         {163, 167}, {174, 178}},
        {{10, 10}, {20, 20}, {30, 30}, {40, 40}, {50, 50}, {60, 60}, {70, 70}, {80, 80}, {90, 90},
         {100, 100}, {110, 110}, {130, 130}, {138, 140}, {148, 150}, {158, 160}, {168, 170},
         {179, 180}},
    };
    // clang-format on
    for (std::size_t tier = 0; tier < megaTiers.size(); ++tier) {
        // The code runs on across the gaps between runs. In the second tier the eleven runs of
        // three hold 33 units, so the 34th code, 234, is unit 122.
        Int code = megaTiers[tier].firstCode;
        for (const auto& [first, last] : lists[tier]) {
            for (Int unit = first; unit <= last; ++unit, ++code) {
                EXPECT_EQ(megaDrawRow(code).id, unit) << code;
                EXPECT_EQ(megaTierOfCode(code).rarity, megaTiers[tier].rarity) << code;
            }
        }
        // The loop leaves the code one past the last listed unit. If the list were shorter or
        // longer than the tier, this would not meet lastCode.
        EXPECT_EQ(code - 1, megaTiers[tier].lastCode) << "tier " << tier + 1;
    }
}

TEST(MegaDraw, TheRowsOfTheirOwnHoldTheirOwnElementOrName) {
    using enum Element;
    // Spot checks of rows by draw code, not by unit id. Two of them, 221 and 304, expect Earth.
    constexpr struct {
        Int code;
        Element element;
        std::string_view name;
    } rows[] = {
        {122, Water, "Splashy Noa"},        {131, Darkness, "Norah Nightgown"},
        {133, Water, "Hang Ten Kai"},       {215, Darkness, "Ferrywoman Lethe"},
        {221, Earth, "Riff Ramona"},        {304, Earth, "Glacier Ingrith"},
        {315, Darkness, "Lantern Tomoshi"}, {317, Water, "Prince Nacre"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(megaDrawRow(row.code).element, row.element) << row.code;
        EXPECT_EQ(megaDrawRow(row.code).name, row.name) << row.code;
    }
}

TEST(MegaDraw, EveryUnitHasOneRowInOrderAndOnlyNineDifferFromTheCatalogue) {
    std::set<Int> drawn;
    std::vector<std::pair<Int, Int>> variants;
    for (const MegaTier& tier : megaTiers) {
        // Starts again for each tier, because ids rise within a tier but begin low again in the
        // next.
        Int previous = 0;
        for (Int code = tier.firstCode; code <= tier.lastCode; ++code) {
            const UnitEntry row = megaDrawRow(code);
            const UnitEntry& usual = unitEntry(row.id);
            // The exchange hands back the id before and stores this one. A strict rise rules out
            // the same unit twice in one tier.
            EXPECT_GT(row.id, std::exchange(previous, row.id));
            drawn.insert(row.id);
            // A row may differ by name, by element or by the tier it is drawn from. Unit 122
            // differs by tier at least: the catalogue gives it one star, yet code 234 lies in the
            // tier that also holds units 5 to 7, which have two.
            if (row.name != usual.name || row.element != usual.element ||
                tier.rarity != usual.rarity) {
                variants.emplace_back(code, row.id);
            }
        }
    }
    // The set drops repeats, so reaching unitCount means that the tiers together leave no unit
    // out.
    EXPECT_EQ(std::ssize(drawn), unitCount);
    const decltype(variants) expected{{122, 52},  {131, 73}, {133, 81}, {215, 47}, {221, 67},
                                      {234, 122}, {304, 19}, {315, 78}, {317, 88}};
    EXPECT_EQ(variants, expected);
}

}  // namespace
}  // namespace mirakosu
