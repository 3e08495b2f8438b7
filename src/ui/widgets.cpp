/*
 * Makes the common pieces of the screens by adding clips to a parent: shapes, pictures, words,
 * buttons, bars and counters. The basic shapes place their clip at the centre of the area and draw
 * around that point, so nested parts work in centred coordinates and scale about their middle.
 * Buttons are stacked on this: a touch zone gains sinking, then a face, then a hidden dimmer that
 * dim finds by name.
 */
#include "ui/widgets.h"

#include <algorithm>

#include "ui/decoration.h"

namespace mirakosu::ui {
namespace {

constexpr double inkEdge = 3;
constexpr double sinkDepth = 3;

double buttonRadius(Rect area) {
    return std::min(20.0, area.h * 0.32);
}

// The face without its edge and lip, around the button's centre.
Rect buttonTop(Rect area) {
    Rect top = area.centred().inset(inkEdge);
    // Only the bottom edge moves up, so the dark lip shows below. An area 60 high loses 3 at each
    // edge and 5.4 below, which leaves 48.6.
    top.h -= std::max(5.0, area.h * 0.09);
    return top;
}

// The icon stands at the left and the words take what is left; either alone is centred.
void addButtonLegend(Clip& face, Rect top, const ButtonStyle& style) {
    Rect wordsArea = top.inset(12, 0);
    if (!style.icon.empty()) {
        const double size = std::min(top.h * 0.74, 64.0);
        const double inset = std::clamp(top.w * 0.07, 8.0, 34.0);
        // On a top 200 wide and 50 high the icon is 37 with an inset of 14, so its centre stands
        // 32.5 from the left. The words then start at 57 and are 127 wide.
        const Point beside{top.x + inset + size / 2, top.centre().y};
        icon(face, style.icon, style.words.empty() ? top.centre() : beside, size);
        wordsArea.x = beside.x + size / 2 + 6;
        wordsArea.w = top.right() - inset - 2 - wordsArea.x;
    }
    if (style.words.empty()) return;

    const double size = style.textSize > 0 ? style.textSize : std::min(top.h * 0.48, 40.0);
    label(face, "", style.words, wordsArea,
          outlined(size, colour::white, colour::darker(style.colour, 0.82)));
}

// A flat, dull copy of the face that lies over it, so that the words can still be read.
void addDimmer(Clip& clip, Rect area, ButtonStyle style) {
    const Rect inside = area.centred().inset(inkEdge - 0.5);
    Clip& dimmer = clip.add("dimmed", scene::Box{inside, buttonRadius(area) - inkEdge,
                                                 colour::disabled, colour::rim.faded(0.3), 2});
    dimmer.visible = false;
    // Must come before the legend, which takes the outline of its words from this colour. The
    // style is a copy, so the caller's keeps its own.
    style.colour = colour::disabled;
    Clip& legend = dimmer.add();
    legend.alpha = 0.6;
    addButtonLegend(legend, buttonTop(area), style);
}

}  // namespace

Clip& box(Clip& parent, Rect area, double radius, Fill fill) {
    return parent.add("", scene::Box{area.centred(), radius, fill}).at(area.centre());
}

Clip& rim(Clip& parent, Rect area, double radius, Fill fill, double width) {
    return parent.add("", scene::Box{area.centred(), radius, {}, fill, width}).at(area.centre());
}

Clip& masked(Clip& parent, Rect area, double radius) {
    Clip& group = parent.add();
    group.mask = scene::Mask{area, radius};
    return group;
}

Clip& picture(Clip& parent, const std::string& art, Rect area, Colour paint) {
    return parent.add("", scene::Picture{area.centred(), art, paint}).at(area.centre());
}

Clip& pictureByView(Clip& parent, const std::string& name, Rect area,
                    std::function<std::string(Int)> artOf) {
    Clip& clip = parent.add(name, scene::Picture{area.centred()}).at(area.centre());
    // The handler owns the chooser and runs it at each view. It holds the clip by reference and
    // needs its look to stay a picture.
    return clip.onView([&clip, art = std::move(artOf)](Int view) {
        std::get<scene::Picture>(clip.look).name = art(view);
    });
}

Clip& icon(Clip& parent, const std::string& iconName, Point centre, double size) {
    return picture(parent, "icons/" + iconName, Rect::around(centre, size, size));
}

Clip& backdrop(Clip& parent, const std::string& backdropName) {
    return picture(parent, "backdrops/" + backdropName, scene::wholeScene);
}

Clip& label(Clip& parent, const std::string& name, std::string_view words, Rect area,
            const TextStyle& style) {
    return parent.add(name, scene::Text{area.centred(), std::string(words), style})
        .at(area.centre());
}

Clip& touchZone(Clip& parent, const std::string& name, Rect area) {
    Clip& zone = parent.add(name).at(area.centre());
    zone.touchArea = Rect::around({}, std::max(area.w, touchSize), std::max(area.h, touchSize));
    return zone;
}

Clip& control(Clip& parent, const std::string& name, Rect area) {
    Clip& clip = touchZone(parent, name, area);
    clip.onHold = [&clip](bool held) {
        // Moves by steps, so that children keep their own heights. Press and release must
        // alternate, and a child added during a hold would end 3 too high at the release.
        for (const auto& child : clip.children()) child->y += held ? sinkDepth : -sinkDepth;
    };
    return clip;
}

Clip& buttonFace(Clip& parent, Rect area, const ButtonStyle& style) {
    Clip& face = parent.add().at(area.centre());
    const Rect whole = area.centred();
    const double radius = buttonRadius(area);
    const double innerRadius = radius - inkEdge;
    const Rect top = buttonTop(area);

    // Drawn from the back: shadow, ink edge, dark lip, face, gloss. The order matters, since each
    // box covers part of those before it.
    box(face, whole.moved(0, 4), radius, colour::ink.faded(0.3));
    box(face, whole, radius, colour::ink);
    box(face, whole.inset(inkEdge), innerRadius, colour::darker(style.colour, 0.38));
    box(face, top, innerRadius, {colour::lighter(style.colour, 0.35), style.colour});
    box(face, {top.x + 5, top.y + 3, top.w - 10, top.h * 0.44}, innerRadius * 0.72,
        {colour::white.faded(0.5), colour::white.faded(0.08)});
    addButtonLegend(face, top, style);
    return face;
}

Clip& button(Clip& parent, const std::string& name, Rect area, const ButtonStyle& style) {
    Clip& clip = control(parent, name, area);
    buttonFace(clip, area.centred(), style);
    addDimmer(clip, area, style);
    return clip;
}

Clip& pressableFace(Clip& parent, const std::string& name, Rect area, const ButtonStyle& style) {
    Clip& clip = parent.add(name).at(area.centre());
    Clip& face = buttonFace(clip, area.centred(), style);
    addDimmer(clip, area, style);
    return clip.onView(
        [&face](Int view) { face.y = ButtonLook{view} == ButtonLook::Pressed ? sinkDepth : 0; });
}

void dim(Clip& button, bool dimmed) {
    button["dimmed"].visible = dimmed;
}

Clip& chosenMark(Clip& parent, Rect area) {
    Clip& mark = parent.add().at(area.centre());
    // The glow reaches 5 beyond the mark, and its radius of 21 is 16 plus the same 5, so the
    // corners run parallel. Only the glow pulses.
    pulse(rim(mark, area.centred().inset(-5), 21, colour::gold.faded(0.55), 8), 0.2, 30);
    rim(mark, area.centred(), 16, colour::goldLeaf, 4);
    return mark;
}

Clip& bar(Clip& parent, const std::string& name, Rect area, Colour colour) {
    const double radius = area.h / 2;
    box(parent, area.inset(-2), radius + 2, colour::ink);
    box(parent, area, radius, colour::well);

    const Fill shaded{colour::lighter(colour, 0.4), colour::darker(colour, 0.1)};
    // The box starts at x 0 instead of being centred, so a smaller horizontal scale shortens it
    // towards the left end. It is square; the mask rounds the ends, which scaling would otherwise
    // squash.
    Clip& filling =
        masked(parent, area, radius).add(name, scene::Box{{0, 0, area.w, area.h}, 0, shaded});
    filling.at({area.x, area.y});
    box(filling, {0, area.h * 0.14, area.w, area.h * 0.22}, 0, colour::white.faded(0.35));
    rim(parent, area, radius, colour::rim.faded(0.55), 1.5);
    return filling;
}

void fillBar(Clip& filling, Int value, Int full) {
    // 30 of 120 gives 0.25. The casts keep whole-number division from cutting that to 0, and the
    // clamp below turns 150 of 120 into 1.
    const double share = full > 0 ? static_cast<double>(value) / static_cast<double>(full) : 0;
    filling.scaleX = std::clamp(share, 0.0, 1.0);
}

Clip& counter(Clip& parent, const std::string& name, Rect area, const std::string& iconName) {
    box(parent, area, area.h / 2, colour::well);
    rim(parent, area, area.h / 2, colour::rim.faded(0.75), 2);
    icon(parent, iconName, {area.x + area.h * 0.35, area.centre().y}, area.h * 1.3);
    // At 200 by 40 the icon is 52 across and sticks out 12 at the left. The digits run from 44 to
    // 182, clear of the icon and 18 short of the right end.
    const Rect digits{area.x + area.h * 1.1, area.y, area.w - area.h * 1.55, area.h};
    return label(parent, name, "", digits, right(plain(area.h * 0.62)));
}

Clip& tag(Clip& parent, const std::string& name, std::string_view words, Rect area, Colour colour) {
    const scene::Box pill{area.centred(), area.h / 2, colour, colour::ink, 2.5};
    Clip& clip = parent.add(name, pill).at(area.centre());
    label(clip, "", words, area.centred().inset(area.h * 0.3, 0),
          outlined(area.h * 0.58, colour::white, colour::darker(colour, 0.75)));
    return clip;
}

}  // namespace mirakosu::ui
