/*
 * Draws a unit standing before rays on a shaded ground, either as a framed picture or as a banner
 * that can be tapped. Both work out the figure's size from the area and then place its feet.
 */
#include "panels/showcase.h"

#include <algorithm>

#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::panels {
namespace {

using namespace ui;

Fill shaded(Colour ground, Fill::Direction direction) {
    return {colour::darker(ground, 0.35), colour::lighter(ground, 0.3), direction};
}

}  // namespace

void showcase(Clip& parent, Rect area, Int unit, Colour ground) {
    constexpr double radius = 16;
    // The tighter side decides. An area of 404 by 380 gives 372.4, from the height, and puts the
    // feet about 15 above the lower edge.
    const double size = std::min(area.w * 1.1, area.h * 0.98);
    const Point feet{area.centre().x, area.centre().y + size * 0.47};
    Clip& inside = masked(parent, area, radius);
    box(inside, area, 0, shaded(ground, Fill::Direction::Down));
    rays(inside, area.centre(), std::max(area.w, area.h) * 0.8, colour::white.faded(0.55));
    twinkles(inside, area.inset(20), 6);
    picture(inside, "effects/shadow", Rect::around(feet, size / 2, size / 10));
    stillFigure(inside, unit, feet, size);
    // Goes on the parent, so the mask does not cut it.
    rim(parent, area, radius, colour::ink, 3);
}

Clip& unitBanner(Clip& parent, const std::string& name, Rect area, Int unit, Colour ground) {
    const Banner made = banner(parent, name, area, shaded(ground, Fill::Direction::Across));
    // Larger than the banner when its height is below 1600: a height of 100 gives 175, hence the
    // crop.
    const double size = 80 + area.h * 0.95;
    const Point face{made.area.right() - size * 0.31, area.h * 0.04};
    rays(made.inside, face, size, colour::white.faded(0.5));
    stillFigure(made.inside, unit, {face.x, face.y + size * 0.51}, size);
    return made.inside;
}

}  // namespace mirakosu::panels
