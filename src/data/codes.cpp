/*
 * Turns element and rarity codes into names, rarities by way of their stars, so that code 16 reads
 * Super Rare.
 */
#include "data/codes.h"

#include <array>

namespace mirakosu {

std::string_view nameOf(Element element) {
    constexpr std::array names{"Water", "Earth", "Fire", "Light", "Darkness", "Neutral"};
    return names.at(number(element) - 1);
}

std::string_view nameOf(Rarity rarity) {
    constexpr std::array names{"Rare", "Super Rare", "Ultra Rare", "Mega Rare"};
    return names.at(starsOf(rarity) - 1);
}

}  // namespace mirakosu
