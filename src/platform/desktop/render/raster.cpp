/*
 * Works out gradients, trims and mirrors rasters, and measures how far rounded corners cover a
 * pixel. Positions in a raster count from the corner of its frame, while its rows count from the
 * corner of its bounds, so what moves the pixels has to move the bounds with them.
 */
#include "platform/desktop/render/raster.h"

#include <algorithm>
#include <cmath>

namespace mirakosu::desktop {

Shading::Shading(const scene::Fill& fill, const PixelRect& bounds, const scene::Rect& span)
    : across_(fill.direction == scene::Fill::Direction::Across) {
    const double start = across_ ? span.x - bounds.x : span.y - bounds.y;
    // At least 1, so that an empty span does not divide by zero.
    const double length = std::max(across_ ? span.w : span.h, 1.0);
    // An end with no colour at all only fades the other: it must not darken it on the way.
    const scene::Colour from = fill.from.a == 0 ? fill.to.faded(0) : fill.from;
    const scene::Colour to = fill.to.a == 0 ? fill.from.faded(0) : fill.to;
    for (int step = 0; step < (across_ ? bounds.w : bounds.h); ++step) {
        // Taken at the middle of each pixel: a span of 4 that starts with the bounds gives 0.125,
        // 0.375, 0.625 and 0.875. Pixels outside the span take the colour of the nearer end.
        const double share = std::clamp((step + 0.5 - start) / length, 0.0, 1.0);
        steps_.push_back(pixelOf(from.mixed(to, share)));
    }
}

Raster::Raster(Size area, const PixelRect& extent)
    : frame(area), bounds(extent), pixels(static_cast<std::size_t>(extent.w) * extent.h) {}

Raster Raster::trimmed() const {
    const PixelRect part =
        inkedPart(bounds.w, bounds.h, [this](int x, int y) { return alphaOf(row(y)[x]) != 0; });
    // The part is counted from the old bounds, so it is moved by their corner to keep its place in
    // the frame.
    Raster inner(frame, part.moved(bounds.x, bounds.y));
    for (int y = 0; y < part.h; ++y) std::copy_n(row(part.y + y) + part.x, part.w, inner.row(y));
    return inner;
}

void Raster::mirror() {
    for (int y = 0; y < bounds.h; ++y) std::reverse(row(y), row(y) + bounds.w);
    const int width = static_cast<int>(std::lround(frame.w));
    // The old right edge becomes the left one: in a frame 100 wide, bounds from 10 to 40 end up
    // from 60 to 90.
    bounds.x = width - bounds.right();
    opaque.x = width - opaque.right();
}

unsigned coverage(const scene::Rect& rect, double radius, int x, int y) {
    radius = std::max(0.0, std::min({radius, rect.w / 2, rect.h / 2}));
    const double pastX = std::abs(x + 0.5 - rect.centre().x) - (rect.w / 2 - radius);
    const double pastY = std::abs(y + 0.5 - rect.centre().y) - (rect.h / 2 - radius);
    // Both are positive only in a corner, where the distance runs from the centre of its arc.
    // Elsewhere the nearer side decides: for a square-cornered rectangle from 0 to 10.5, pixel 10
    // has a distance of 0 and gets 127, half of `full`.
    const double distance =
        pastX > 0 && pastY > 0 ? std::sqrt(pastX * pastX + pastY * pastY) : std::max(pastX, pastY);
    return static_cast<unsigned>(std::clamp(radius + 0.5 - distance, 0.0, 1.0) * full);
}

}  // namespace mirakosu::desktop
