#pragma once

#include <functional>
#include <string>

#include "ui/theme.h"

namespace mirakosu::ui {

// --- Shapes, pictures and words.

Clip& box(Clip& parent, Rect area, double radius, Fill fill);
// A line just inside the area.
Clip& rim(Clip& parent, Rect area, double radius, Fill fill, double width);
// A group that shows only within the area. Its children keep the parent's coordinates.
Clip& masked(Clip& parent, Rect area, double radius = 0);

// `art` is a path under assets/art/. An opaque `paint` tints white art or makes a silhouette.
Clip& picture(Clip& parent, const std::string& art, Rect area, Colour paint = {});
// A picture chosen by the clip's view; the empty name is no picture.
Clip& pictureByView(Clip& parent, const std::string& name, Rect area,
                    std::function<std::string(Int view)> artOf);
// One of assets/art/icons/.
Clip& icon(Clip& parent, const std::string& iconName, Point centre, double size);
// One of assets/art/backdrops/, over the whole scene.
Clip& backdrop(Clip& parent, const std::string& backdropName);

Clip& label(Clip& parent, const std::string& name, std::string_view words, Rect area,
            const TextStyle& style);

// --- Controls.

struct ButtonStyle {
    Colour colour = colour::navigation;
    std::string words;
    std::string icon;
    double textSize = 0;  // 0 suits the button's height
};

// Takes touches over the area, widened if need be to the size of a thumb, and shows nothing.
Clip& touchZone(Clip& parent, const std::string& name, Rect area);
// A touch zone whose children, placed around its origin, sink while it is held.
Clip& control(Clip& parent, const std::string& name, Rect area);
// The look of a button alone, for a control that has several.
Clip& buttonFace(Clip& parent, Rect area, const ButtonStyle& style);
Clip& button(Clip& parent, const std::string& name, Rect area, const ButtonStyle& style);
// A button's look that the rules, not the finger, show as pressed. It can be dimmed.
enum class ButtonLook : Int { Normal = 1, Pressed };
Clip& pressableFace(Clip& parent, const std::string& name, Rect area, const ButtonStyle& style);
// Shows that a button would refuse. It takes touches all the same.
void dim(Clip& button, bool dimmed);

// A glowing gold frame that marks what is chosen.
Clip& chosenMark(Clip& parent, Rect area);

// --- Read-outs.

// Returns the filling, which is full at a horizontal scale of 1.
Clip& bar(Clip& parent, const std::string& name, Rect area, Colour colour);
// Never fills it beyond its track; a `full` of 0 leaves it empty.
void fillBar(Clip& filling, Int value, Int full);

// A dark pill with an icon over its left end. Returns its text.
Clip& counter(Clip& parent, const std::string& name, Rect area, const std::string& iconName);

// A small coloured pill with a word or two.
Clip& tag(Clip& parent, const std::string& name, std::string_view words, Rect area, Colour colour);

}  // namespace mirakosu::ui
