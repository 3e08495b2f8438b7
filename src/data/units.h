#pragma once

#include <string_view>

#include "data/cases.h"
#include "data/codes.h"

namespace mirakosu {

constexpr Int unitCount = caseCount * prizesPerCase;
constexpr Int maxUnitLevel = 9999;

struct UnitEntry {
    Int id;
    std::string_view name;
    Element element;
    Rarity rarity;
    std::string_view quote;
};

constexpr bool isUnit(Int id) {
    return id >= 1 && id <= unitCount;
}

// The catalogue's row for an id from 1 to 180.
const UnitEntry& unitEntry(Int id);

// The same row as a squad slot copies it; five units differ.
UnitEntry squadSlotEntry(Int id);

// A unit's strength before any bonus.
constexpr Int baseHp(Int level, Rarity rarity) {
    return level * number(rarity) * 50;
}

constexpr Int baseAttack(Int level, Rarity rarity) {
    return level * number(rarity) * 100;
}

}  // namespace mirakosu
