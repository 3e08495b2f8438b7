/*
 * Builds panels, plates and dialogs by stacking boxes and rims, where each later piece covers the
 * earlier ones. A dialog is a scrim with a rising group over it, and callers add their content to
 * that group so that it moves with the panel.
 */
#include "ui/panels.h"

#include <algorithm>

#include "ui/widgets.h"

namespace mirakosu::ui {

void panel(Clip& parent, Rect area, double radius, Fill fill) {
    box(parent, area.moved(0, 4), radius, colour::ink.faded(0.3));
    parent.add("", scene::Box{area, radius, fill, colour::ink, 3});
    // The rim's corner shrinks with its inset, and max keeps it from going negative when the
    // radius is under 4.
    rim(parent, area.inset(4), std::max(radius - 4, 0.0), colour::rim.faded(0.55), 1.5);
}

void well(Clip& parent, Rect area, double radius) {
    parent.add("", scene::Box{area, radius, colour::well.faded(0.8), colour::rim.faded(0.25), 1.5});
}

Clip& titlePlate(Clip& parent, const std::string& name, std::string_view words, Rect area,
                 Colour colour) {
    // Half the height as radius makes the ends fully round.
    const double radius = area.h / 2;
    box(parent, area.moved(0, 4), radius, colour::ink.faded(0.3));
    parent.add("", scene::Box{area, radius,
                              Fill{colour::lighter(colour, 0.2), colour::darker(colour, 0.2)},
                              colour::ink, 3});
    rim(parent, area.inset(3), radius - 3, colour::goldLeaf, 3);
    for (const double x : {area.x + radius * 0.95, area.right() - radius * 0.95}) {
        icon(parent, "sparkle", {x, area.centre().y}, area.h * 0.44);
    }
    // The inset keeps the words clear of the sparkles. On a plate 62 high it is 49.6 at each side,
    // while a sparkle reaches about 43 in.
    return label(parent, name, words, area.inset(area.h * 0.8, 4),
                 heading(area.h * 0.54, colour::white, colour::darker(colour, 0.8)));
}

Clip& scrim(Clip& parent) {
    Clip& shade = box(parent, scene::wholeScene, 0, colour::well.faded(0.66));
    shade.solid = true;
    return shade;
}

Clip& rising(Clip& parent) {
    constexpr Int settled = 7;
    Clip& group = parent.add();
    // Starts 24 too low, overshoots and settles on view 7, where it stops.
    group.animate(group, Channel::Y, {{1, 24}, {settled, 0, Ease::Overshoot}}).stopAt(settled);
    group.play(1);
    return group;
}

Clip& dialog(Clip& parent, Rect area, std::string_view title) {
    // The scrim goes to the parent, not to the rising group, so the shade stays still while the
    // panel moves.
    scrim(parent);
    Clip& content = rising(parent);
    panel(content, area, 26);
    if (!title.empty()) {
        // Leaves at least 90 free on each side, enough for the cross, which reaches 50 in from the
        // right edge. A dialog 560 wide gets a plate of 380; from 620 upwards it is 440.
        const double width = std::min(area.w - 180, 440.0);
        titlePlate(content, "", title, Rect::around({area.centre().x, area.y + 2}, width, 62));
    }
    return content;
}

Clip& closeButton(Clip& parent, const std::string& name, Rect dialogArea) {
    const Point corner{dialogArea.right() - 18, dialogArea.y + 14};
    return button(parent, name, Rect::around(corner, touchSize, touchSize),
                  {.colour = colour::danger, .icon = "close"});
}

Banner banner(Clip& parent, const std::string& name, Rect area, Fill ground) {
    constexpr double radius = 22;
    // The control has its origin at its own centre, so everything on it is laid out around zero,
    // not at the given area.
    const Rect whole = area.centred();
    Clip& clip = control(parent, name, area);
    box(clip, whole.moved(0, 5), radius, colour::ink.faded(0.35));
    Clip& inside = masked(clip, whole.inset(4), radius - 4);
    box(inside, whole, 0, ground);
    // The rims go on the control after the cropped picture, so they cover its edge.
    rim(clip, whole, radius, colour::ink, 4);
    rim(clip, whole.inset(3), radius - 3, colour::goldLeaf, 5);
    return {clip, inside, whole.inset(8)};
}

}  // namespace mirakosu::ui
