/*
 * Resolves the two draws behind a mega pull card: a roll picks the tier, and a draw code picks one
 * of its rows. A row comes from the catalogue with a few changes laid over it, and codes are
 * counted out over the changed rarities.
 */
#include "data/mega_draw.h"

#include <algorithm>
#include <stdexcept>

namespace mirakosu {
namespace {

constexpr bool tiersAddUp() {
    Int percent = 0;
    Int rows = 0;
    for (const MegaTier& tier : megaTiers) {
        percent += tier.percent();
        rows += tier.lastCode - tier.firstCode + 1;
    }
    return percent == 100 && rows == unitCount;
}
static_assert(tiersAddUp());

UnitEntry megaEntry(Int unit) {
    UnitEntry entry = unitEntry(unit);
    if (unit == 122) entry.rarity = Rarity::SuperRare;
    if (unit == 19 || unit == 67) entry.element = Element::Earth;
    if (unit == 47 || unit == 78) entry.element = Element::Darkness;
    if (unit == 88) entry.element = Element::Water;
    if (unit == 52) entry.name = "Splashy Noa";
    if (unit == 73) entry.name = "Norah Nightgown";
    if (unit == 81) entry.name = "Hang Ten Kai";
    return entry;
}

}  // namespace

// Expects a roll from 1 to 100, which the tiers cover without a gap.
const MegaTier& megaTierOfRoll(Int roll) {
    return *std::ranges::find_if(megaTiers, [roll](const MegaTier& tier) {
        return roll >= tier.lowestRoll && roll <= tier.highestRoll;
    });
}

const MegaTier& megaTierOfCode(Int code) {
    return megaTiers.at(code / 100 - 1);
}

UnitEntry megaDrawRow(Int code) {
    const MegaTier& tier = megaTierOfCode(code);
    Int nextCode = tier.firstCode;
    for (Int unit = 1; unit <= unitCount; ++unit) {
        const UnitEntry entry = megaEntry(unit);
        // The counter moves only on units of the tier's rarity, because && skips the increment
        // otherwise. Code 203 is thus the third Super Rare unit.
        if (entry.rarity == tier.rarity && nextCode++ == code) return entry;
    }
    throw std::out_of_range("no row of the mega draw has this code");
}

}  // namespace mirakosu
