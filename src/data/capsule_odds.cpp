/*
 * Keeps the odds and scores of capsule prizes for each case group, and works out draws, rarity
 * chances, chocolates and fanfares. A draw walks down the group's percentages, and the rarity
 * chances add up the same figures, so what is stated matches what is drawn. Groups and prizes
 * count from 1, and a number outside the tables makes `at` throw.
 */
#include "data/capsule_odds.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace mirakosu {
namespace {

// Tells which end of the prize list the lowest rolls win. It changes which roll gives which prize,
// but not how likely a prize is.
enum class LowRolls { WinPrizeTen, WinPrizeOne };

// Both arrays are indexed by the prize number less 1.
struct GroupOdds {
    LowRolls lowRolls;
    std::array<Int, prizesPerCase> percent;
    std::array<Int, prizesPerCase> score;
};

using enum LowRolls;

// clang-format off
constexpr auto oddsByGroup = std::to_array<GroupOdds>({
//          prize     1     2      3      4      5      6      7      8      9     10
    {WinPrizeTen, {  12,   12,    12,    16,    12,    12,    12,     5,     5,     2},
                  {1000, 1000,  1000,  1000,  2500,  2500,  2500,  5000,  5000, 10000}},
    {WinPrizeTen, {  14,   14,    14,    14,    14,     6,     6,     6,     6,     6},
                  {1000, 1000,  1000,  1000,  1000, 10000, 10000, 10000, 10000, 10000}},
    {WinPrizeOne, {  19,   19,    36,     4,     4,     4,     4,     4,     4,     2},
                  {1000, 2500,  5000, 10000, 10000, 10000, 10000, 10000, 10000, 30000}},
    {WinPrizeOne, {  38,   34,     5,     5,     5,     5,     5,     1,     1,     1},
                  {1000, 5000, 10000, 10000, 10000, 10000, 10000, 30000, 30000, 30000}},
    {WinPrizeOne, {  22,   23,    23,     6,     6,     6,     6,     6,     1,     1},
                  {5000, 5000,  5000, 10000, 10000, 10000, 10000, 10000, 30000, 30000}},
});
// clang-format on

static_assert(std::ranges::all_of(oddsByGroup, [](const GroupOdds& odds) {
    // A group whose percentages do not add up to the highest roll fails to compile. The walk in
    // prizeOfRoll needs this to give the last prize exactly its own share.
    return std::accumulate(odds.percent.begin(), odds.percent.end(), Int{0}) == highestRoll;
}));

const GroupOdds& oddsOf(CaseGroup group) {
    return oddsByGroup.at(group - 1);
}

}  // namespace

Int prizeOfRoll(CaseGroup group, Int roll) {
    // The rest is used up prize by prize, and the prize that brings it to 0 or below wins. In
    // group 3, roll 19 leaves 0 at prize 1, while roll 20 leaves 1 and goes on to prize 2. Group 1
    // counts from the other end: roll 1 becomes 100, the first nine prizes take 98, and prize 10
    // wins.
    Int rest = oddsOf(group).lowRolls == WinPrizeOne ? roll : highestRoll + 1 - roll;
    for (Int prize = 1; prize < prizesPerCase; ++prize) {
        rest -= percentOfPrize(group, prize);
        if (rest <= 0) return prize;
    }
    return prizesPerCase;
}

Int percentOfPrize(CaseGroup group, Int prize) {
    return oddsOf(group).percent.at(prize - 1);
}

Int scoreOfPrize(CaseGroup group, Int prize) {
    return oddsOf(group).score.at(prize - 1);
}

// Adds up the prizes of that rarity in the case, so a rarity it does not hold gives 0.
Int percentOfRarity(Int gachaCase, Rarity rarity) {
    Int percent = 0;
    for (Int prize = 1; prize <= prizesPerCase; ++prize) {
        if (unitEntry(unitOfPrize(gachaCase, prize)).rarity != rarity) continue;
        percent += percentOfPrize(caseNumbered(gachaCase).group, prize);
    }
    return percent;
}

Int capsuleChocolates(Int unit) {
    constexpr std::array<Int, 4> byStars{3, 10, 50, 300};
    constexpr std::array<Int, 5> raresPaidAsSuperRare{122, 131, 141, 151, 161};
    const bool generous = std::ranges::count(raresPaidAsSuperRare, unit) > 0;
    // The listed units are paid at the SuperRare rate whatever rarity their own entries give.
    return byStars.at(starsOf(generous ? Rarity::SuperRare : unitEntry(unit).rarity) - 1);
}

// Units from cases of group 1 earn the grander sound from MegaRare on, the others from UltraRare
// on. The comparison needs the rarities to be declared in rising order.
Effect capsuleFanfare(Int unit) {
    const bool firstGroup = caseNumbered(caseOfUnit(unit)).group == 1;
    const Rarity grandFrom = firstGroup ? Rarity::MegaRare : Rarity::UltraRare;
    return unitEntry(unit).rarity >= grandFrom ? sound::victory2 : sound::victory;
}

UnitEntry prizeCardEntry(Int unit) {
    // This is a copy, so the two exceptions below reach the prize card and leave the unit table as
    // it is.
    UnitEntry entry = unitEntry(unit);
    if (unit == 67) entry.element = Element::Earth;
    if (unit == 180) entry.name = "Empress Quorvie";
    return entry;
}

}  // namespace mirakosu
