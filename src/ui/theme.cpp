/*
 * Picks the colour that stands for an element or a rarity.
 */
#include "ui/theme.h"

#include <array>

namespace mirakosu::ui::colour {

Colour of(Element element) {
    switch (element) {
        case Element::Water: return Colour::rgb(0x2fa8ff);
        case Element::Earth: return Colour::rgb(0x58c13c);
        case Element::Fire: return Colour::rgb(0xff5a36);
        case Element::Light: return Colour::rgb(0xffc928);
        case Element::Darkness: return Colour::rgb(0x9350f0);
        default: return Colour::rgb(0x9aa6c2);
    }
}

Colour of(Rarity rarity) {
    constexpr std::array byStars{0x5aa9f5U, 0xffc02eU, 0xd455ffU, 0xff6fa5U};
    // The table starts at one star, so starsOf must give 1 to 4; at() throws for anything else.
    return Colour::rgb(byStars.at(starsOf(rarity) - 1));
}

}  // namespace mirakosu::ui::colour
