#pragma once

#include <string_view>

#include "platform/number.h"

namespace mirakosu {

enum class Element : Int { Water = 1, Earth, Fire, Light, Darkness, Neutral };
constexpr Int elementCount = 6;

// The code is also the stat factor. Opponents use 8, 11 and 16 as well.
enum class Rarity : Int { Rare = 10, SuperRare = 15, UltraRare = 20, MegaRare = 30 };

enum class BattleMode : Int { Raid = 1, TimeAttack, Survival, Quest };

// The name of one of the six elements.
std::string_view nameOf(Element element);

// 1 to 4. A code between two rarities counts as the lower, and one below Rare as Rare.
constexpr Int starsOf(Rarity rarity) {
    if (rarity >= Rarity::MegaRare) return 4;
    if (rarity >= Rarity::UltraRare) return 3;
    return rarity >= Rarity::SuperRare ? 2 : 1;
}

std::string_view nameOf(Rarity rarity);

}  // namespace mirakosu
