#pragma once

#include "platform/scene/clip.h"

namespace mirakosu::gacha {

// The views of the intro on which its capsule bursts, on which the first card is due, and its last.
constexpr Int introBurst = 75;
constexpr Int introCue = 82;
constexpr Int introEnd = 87;

// A great capsule drops in, deals the cards, climbs through the rarities and bursts.
scene::Clip& addIntro(scene::Clip& screen, scene::Point centre);

// Flies the back of a card, 1 to 20, from the capsule to its parent's origin.
void dealDuringIntro(scene::Clip& intro, scene::Clip& back, Int card, scene::Point capsule);

}  // namespace mirakosu::gacha
