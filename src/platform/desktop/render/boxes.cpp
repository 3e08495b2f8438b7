/*
 * Paints a box as its fill with the edge laid over it, cut to round corners. Coverage is worked
 * out only near the sides and corners; elsewhere colours come straight from the shadings. A wide
 * box that does not vary sideways can be made at its folded width, whose middle the compositor
 * repeats.
 */
#include "platform/desktop/render/boxes.h"

#include <algorithm>
#include <cmath>

namespace mirakosu::desktop {
namespace {

bool isOpaque(const scene::Fill& fill) {
    return fill.from.a == full && fill.to.a == full;
}

bool variesAcross(const scene::Fill& fill) {
    return fill.direction == scene::Fill::Direction::Across && fill.from != fill.to;
}

}  // namespace

std::optional<int> foldedWidth(const scene::Box& box, Size size) {
    const double end = std::max(box.radius, box.edgeWidth) * size.h / box.area.h;
    // Negated so that NaN, as from zero heights, also means no folding. Ends of 10.2 pixels need a
    // width of 222.6, and fold to 64 + 2 * 11 = 86.
    if (variesAcross(box.fill) || variesAcross(box.edge) || !(size.w >= 3 * (end + foldWidth))) {
        return {};
    }
    return foldWidth + 2 * static_cast<int>(std::ceil(end));
}

Raster rasterise(const scene::Box& box, Size size) {
    const scene::Rect outer{0, 0, size.w, size.h};
    const double scale = size.h / box.area.h;
    const double radius = std::min({box.radius * scale, size.w / 2, size.h / 2});
    // A whole number of pixels keeps the inner side of the edge as crisp as the outer.
    const double edgeWidth =
        box.edgeWidth > 0 ? std::max(1.0, std::round(box.edgeWidth * scale)) : 0;
    const scene::Rect inner = outer.inset(edgeWidth);

    Raster raster(size);
    const Shading fill(box.fill, raster.bounds, outer);
    const Shading edge(box.edge, raster.bounds, outer);
    const auto blend = [&](int x, int y) {
        const unsigned inBox = coverage(outer, radius, x, y);
        // Capped by the box's coverage, or the unsigned difference below could wrap.
        const unsigned inFill = std::min(inBox, coverage(inner, radius - edgeWidth, x, y));
        return dimmed(fill.at(x, y), inFill) +
               dimmed(over(edge.at(x, y), fill.at(x, y)), inBox - inFill);
    };

    const int width = raster.bounds.w;
    const int height = raster.bounds.h;
    const int corner = static_cast<int>(std::ceil(std::max(radius, edgeWidth)));
    for (int y = 0; y < height; ++y) {
        const int depth = std::min(y, height - 1 - y);
        // With radius 10 and edge 2, the outer 10 rows blend 10 pixels at each end, the others 2.
        const int margin = depth < corner ? corner : static_cast<int>(edgeWidth);
        Pixel* row = raster.row(y);
        for (int x = 0; x < width; ++x) {
            if (x < margin || x >= width - margin) {
                row[x] = blend(x, y);
            } else {
                row[x] = depth < edgeWidth ? over(edge.at(x, y), fill.at(x, y)) : fill.at(x, y);
            }
        }
    }
    // An edge over an opaque fill is opaque too, so only the corner rows are left out.
    if (isOpaque(box.fill)) raster.opaque = {0, corner, width, height - 2 * corner};
    return raster;
}

}  // namespace mirakosu::desktop
