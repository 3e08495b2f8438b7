#pragma once

#include <string>

#include "ui/theme.h"

namespace mirakosu::ui {

// The violet panel, and the dark well in which things lie on it.
void panel(Clip& parent, Rect area, double radius = 20, Fill fill = colour::panel);
void well(Clip& parent, Rect area, double radius = 14);

// A title on a coloured plate. Returns its text.
Clip& titlePlate(Clip& parent, const std::string& name, std::string_view words, Rect area,
                 Colour colour = colour::pink);

// Darkens all that lies under it and keeps touches from it.
Clip& scrim(Clip& parent);

// A group that rises into place as it appears.
Clip& rising(Clip& parent);

// A panel over a scrim, with its title astride the top edge. Returns the group that rises into
// place with it; its children keep the parent's coordinates.
Clip& dialog(Clip& parent, Rect area, std::string_view title = {});

// The red cross on a dialog's top right corner.
Clip& closeButton(Clip& parent, const std::string& name, Rect dialogArea);

// A gold-edged picture that is pressed like a button.
struct Banner {
    Clip& control;  // around its own centre; what is added here lies over the edge
    Clip& inside;   // in the same coordinates, cropped to the edge
    Rect area;      // likewise
};
Banner banner(Clip& parent, const std::string& name, Rect area, Fill ground);

}  // namespace mirakosu::ui
