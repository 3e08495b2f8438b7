#pragma once

#include <string>

#include "ui/theme.h"

// Widgets that show a unit, an element or a rarity: each shows the view numbered by its code.
namespace mirakosu::ui {

// The art of a unit: "figure", "portrait" or "blink". Empty for an id that is no unit.
std::string unitArt(Int unit, const char* kind);

// --- By unit id.

// The whole character with its shadow and aura, in a square of `size` whose ground line is at
// `feet`. Its child `char` is the idle animation, which plays; show its view 1 to hold it still.
Clip& figure(Clip& parent, const std::string& name, Point feet, double size);
// One fixed unit, without shadow, aura or motion, for banners.
Clip& stillFigure(Clip& parent, Int unit, Point feet, double size);

// Head and shoulders, on nothing.
Clip& portrait(Clip& parent, const std::string& name, Rect area);
// The same on its element's colour and in its rarity's frame, whose crest and wings reach a sixth
// of the size beyond the area.
Clip& framedPortrait(Clip& parent, const std::string& name, Rect area);

// A control with a framed portrait, element, stars and the level text `lvl` on a plate below the
// area. Its view labelled "u" is the look of a unit that is not owned.
Clip& portraitSlot(Clip& parent, const std::string& name, Rect area);
// Shows a unit and its level in a slot, or its silhouette if the level says that it is not owned.
void showInSlot(Clip& slot, Int unit, Int level);

// A window with a unit's figure `char` on its element's colour `bgx`, and the icon `elementx`.
void unitShowcase(Clip& parent, Rect window, double figureSize);

// --- By Element code.

Clip& elementIcon(Clip& parent, const std::string& name, Point centre, double size);
Clip& elementBacking(Clip& parent, const std::string& name, Rect area, double radius);

// --- By Rarity code.

// Lies over a portrait that fills `portraitWindow` of the same area.
Clip& rarityFrame(Clip& parent, const std::string& name, Rect area);
Rect portraitWindow(Rect frameArea);
Clip& rarityStars(Clip& parent, const std::string& name, Point centre, double width);
Clip& rarityBadge(Clip& parent, const std::string& name, Point centre, double width);

}  // namespace mirakosu::ui
