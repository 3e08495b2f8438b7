#pragma once

#include "data/units.h"

namespace mirakosu {

// A roll is a whole number from 1 to this, so each value stands for one percent.
constexpr Int highestRoll = 100;

constexpr Int levelsPerCapsule = 2;

// The prize, 1 to 10, that a capsule with this roll holds.
Int prizeOfRoll(CaseGroup group, Int roll);
Int percentOfPrize(CaseGroup group, Int prize);
Int scoreOfPrize(CaseGroup group, Int prize);

// The chance that a spin of the case gives any unit of the rarity.
Int percentOfRarity(Int gachaCase, Rarity rarity);

// Each group has ten border views, one for each prize.
constexpr Int borderOfPrize(CaseGroup group, Int prize) {
    return prize + prizesPerCase * (group - 1);
}

constexpr Int prizeOfBorder(Int border) {
    return (border - 1) % prizesPerCase + 1;
}

// What winning a unit from a capsule pays, and how it sounds.
Int capsuleChocolates(Int unit);
Effect capsuleFanfare(Int unit);

// The catalogue's row as the capsule game's prize card shows it; two units differ.
UnitEntry prizeCardEntry(Int unit);

}  // namespace mirakosu
