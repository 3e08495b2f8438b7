#pragma once

#include <string>

#include "ui/theme.h"

// Light and motion that mean nothing to the rules.
namespace mirakosu::ui {

// A number in [0, 1) that looks random but depends only on its arguments.
double scatter(Int index, Int salt);

Clip& glow(Clip& parent, Point centre, double radius, Colour colour);
Clip& rays(Clip& parent, Point centre, double radius, Colour colour);

// Small stars that come and go.
Clip& twinkles(Clip& parent, Rect area, Int count, Colour colour = colour::white);
// Petals, confetti or the like that fall through the area without end.
Clip& drift(Clip& parent, const std::string& art, Rect area, Int count, Colour paint = {});

// Keep a clip in motion, by playing its own views.
Clip& bob(Clip& clip, double height, Int period = 60);
Clip& pulse(Clip& clip, double lowestAlpha, Int period = 45);
Clip& spin(Clip& clip, Int period);

}  // namespace mirakosu::ui
