#pragma once

#include "data/codes.h"
#include "platform/scene/clip.h"

// The widget kit. Every widget is added to a parent, in that parent's coordinates, and returned.
// A widget that is given an area stands at its centre, so it scales and turns about its middle.
namespace mirakosu::ui {

using scene::Channel;
using scene::Clip;
using scene::Colour;
using scene::Ease;
using scene::Fill;
using scene::Point;
using scene::Rect;
using scene::TextStyle;

// The smallest control that a thumb can be sure of.
constexpr double touchSize = 64;
// What the top bar and the nav bar leave of the screen.
constexpr double topBarBottom = 60;
constexpr double navBarTop = 646;

namespace colour {

constexpr Colour ink = Colour::rgb(0x2a1745);
constexpr Colour white = Colour::rgb(0xffffff);
constexpr Colour cream = Colour::rgb(0xfff6e4);
constexpr Colour quiet = Colour::rgb(0xd9ccff);
constexpr Colour gold = Colour::rgb(0xffcb3d);
constexpr Colour pink = Colour::rgb(0xff4f96);
constexpr Colour rim = Colour::rgb(0xb7a3ff);
constexpr Colour well = Colour::rgb(0x1c1038);
constexpr Fill panel{Colour::rgb(0x4a3690), Colour::rgb(0x2f2066)};
constexpr Fill goldLeaf{Colour::rgb(0xfff7b8), Colour::rgb(0xffab1f)};

// Buttons.
constexpr Colour action = Colour::rgb(0xffab1f);
constexpr Colour navigation = Colour::rgb(0x7a5ce6);
constexpr Colour gain = Colour::rgb(0x45cf6a);
constexpr Colour secondary = Colour::rgb(0x38a8ff);
constexpr Colour danger = Colour::rgb(0xff4560);
constexpr Colour disabled = Colour::rgb(0x40337a);

// Neutral's for a code that is no element, and Rare's for one below every rarity.
Colour of(Element element);
Colour of(Rarity rarity);

constexpr Colour lighter(Colour base, double share) {
    return base.mixed(white, share);
}

constexpr Colour darker(Colour base, double share) {
    return base.mixed(ink, share);
}

}  // namespace colour

// Small print, and labels, on a panel.
constexpr TextStyle caption(double size = 18, Colour fill = colour::quiet) {
    return {.size = size, .weight = scene::Weight::Bold, .fill = fill};
}

constexpr TextStyle plain(double size, Colour fill = colour::white) {
    return {.size = size, .fill = fill};
}

// Words that stand over art or on a button.
constexpr TextStyle outlined(double size, Fill fill = colour::white, Colour line = colour::ink) {
    return {.size = size, .fill = fill, .outline = line};
}

// Titles and big numbers.
constexpr TextStyle heading(double size, Fill fill = colour::goldLeaf, Colour line = colour::ink) {
    return {.size = size, .weight = scene::Weight::Black, .fill = fill, .outline = line};
}

constexpr TextStyle left(TextStyle style) {
    style.align = scene::Align::Left;
    return style;
}

constexpr TextStyle right(TextStyle style) {
    style.align = scene::Align::Right;
    return style;
}

constexpr TextStyle wrapping(TextStyle style) {
    style.wraps = true;
    return style;
}

}  // namespace mirakosu::ui
