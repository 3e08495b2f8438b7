#pragma once

#include "ui/theme.h"

namespace mirakosu::gacha {

// The shell of a capsule, over whatever it holds. Its view is a Rarity code.
scene::Clip& capsuleShell(scene::Clip& parent, double size);
// A capsule that shows nothing but light. Its view is a Rarity code.
scene::Clip& sealedCapsule(scene::Clip& parent, double size);

// Makes `framex`, whose view is a border of the case, hand the prize's rarity on to its children.
void followBorder(scene::Clip& framex, Int gachaCase);

// Fills a slot, around its origin, with the portrait `prize` and the border `framex`.
void layOutPrizeSlot(scene::Clip& slot, Int gachaCase, double size);
void showPrize(scene::Clip& slot, Int unit, Int border);

// One line of a table of odds.
void layOutOddsLine(scene::Clip& parent, scene::Rect area, Rarity rarity, Int percent);
// An icon with a number or a few words to its right.
void layOutGain(scene::Clip& parent, scene::Rect area, const char* iconName,
                std::string_view words);

}  // namespace mirakosu::gacha
