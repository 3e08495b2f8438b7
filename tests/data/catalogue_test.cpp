/*
 * Guards the unit catalogue, the experience table and the digit grouping against slips in
 * hand-kept data. Totals and patterns are checked over the whole catalogue, while the two
 * functions are probed at chosen values.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "data/add_comma.h"
#include "data/experience.h"
#include "data/units.h"

namespace mirakosu {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

TEST(UnitCatalogue, AddsUpByElementAndRarity) {
    std::array<std::array<int, 4>, elementCount> counts{};
    for (Int id = 1; id <= unitCount; ++id) {
        const UnitEntry& unit = unitEntry(id);
        // Element codes and stars count from 1, so both are shifted down. at() throws on a value
        // outside the table instead of writing past it.
        ++counts.at(number(unit.element) - 1).at(starsOf(unit.rarity) - 1);
    }
    // One row for each element, one column for each star. The rows add up to 33, 28, 41, 32, 33
    // and 13, which is 180 units, so moving a unit changes two numbers.
    EXPECT_THAT(counts, ElementsAre(ElementsAre(9, 9, 11, 4), ElementsAre(12, 4, 8, 4),
                                    ElementsAre(15, 9, 13, 4), ElementsAre(10, 8, 10, 4),
                                    ElementsAre(8, 10, 11, 4), ElementsAre(1, 1, 5, 6)));
}

TEST(UnitCatalogue, NamesAndQuotesAreDistinctAndFitTheirBoxes) {
    std::set<std::string> seen;
    for (Int id = 1; id <= unitCount; ++id) {
        const std::string name(unitEntry(id).name);
        const std::string quote(unitEntry(id).quote);
        EXPECT_THAT(name, MatchesRegex("[-A-Za-z0-9'. ]{3,18}"));
        // The first and last characters may not be spaces, and the whole quote has 8 to 64
        // characters.
        EXPECT_THAT(quote, MatchesRegex("[!-~][ -~]{6,62}[!-~]"));
        // Names and quotes share one set, so a quote equal to some unit's name fails as well.
        EXPECT_TRUE(seen.insert(name).second && seen.insert(quote).second) << name;
    }
}

TEST(PlayerExpTable, HoldsAtTheEdgesOfItsBands) {
    // Levels below 1 need 100. The steps are uneven: the need doubles from level 99 to 100, then
    // grows by 10,000 to level 101.
    const std::map<Int, Int> needs{
        {-3, 100},    {4, 400},     {6, 1000},      {9, 2200},      {11, 3300},
        {14, 5600},   {16, 7500},   {17, 8000},     {29, 20000},    {39, 40000},
        {46, 61000},  {47, 67000},  {48, 68500},    {59, 110000},   {77, 200000},
        {97, 400000}, {99, 500000}, {100, 1000000}, {101, 1010000},
    };
    for (const auto& [level, need] : needs) EXPECT_EQ(experienceToLeave(level), need) << level;
}

TEST(AddComma, GroupsDigitsByThree) {
    const std::map<Int, std::string> texts{
        {0, ""}, {999, "999"}, {1005, "1,005"}, {123000000456, "123,000,000,456"}};
    for (const auto& [value, text] : texts) EXPECT_EQ(addComma(value), text);
}

}  // namespace
}  // namespace mirakosu
