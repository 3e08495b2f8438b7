#pragma once

#include <string>

#include "ui/panels.h"

namespace mirakosu::battleprep {

// A banner that looks out on a backdrop.
ui::Banner sceneBanner(ui::Clip& parent, const std::string& name, ui::Rect area,
                       const std::string& backdropName);
// Darkens a banner towards its left edge or its foot, for words to stand on.
void shadeLeft(const ui::Banner& banner, ui::Colour tint);
void shadeFoot(const ui::Banner& banner, ui::Colour tint, double height);

// A banner that advertises a place to go: upright with its words at the foot, or wide with them at
// the left.
struct Poster {
    std::string name;
    ui::Rect area;
    std::string backdrop;
    ui::Colour tint;
    Int unit;
    std::string title;
    std::string blurb;
};
// Returns a group whose origin is the middle of the room left for a `recordPill`.
ui::Clip& poster(ui::Clip& parent, const Poster& content);

}  // namespace mirakosu::battleprep
