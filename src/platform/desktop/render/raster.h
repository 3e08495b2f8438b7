#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/desktop/render/canvas.h"
#include "platform/scene/look.h"

namespace mirakosu::desktop {

// ARGB8888, premultiplied.
using Pixel = std::uint32_t;

constexpr unsigned full = 255;

constexpr unsigned alphaOf(Pixel pixel) {
    return pixel >> 24;
}

// All four channels times `share` / 255.
constexpr Pixel dimmed(Pixel pixel, unsigned share) {
    const auto pair = [share](Pixel channels) {
        const Pixel product = (channels & 0x00ff00ff) * share + 0x00800080;
        return (product + (product >> 8 & 0x00ff00ff)) >> 8 & 0x00ff00ff;
    };
    return pair(pixel) | pair(pixel >> 8) << 8;
}

constexpr Pixel over(Pixel front, Pixel back) {
    return front + dimmed(back, full - alphaOf(front));
}

constexpr Pixel pixelOf(scene::Colour colour) {
    return dimmed(full << 24 | colour.r << 16 | colour.g << 8 | colour.b, colour.a);
}

// A fill's colours, ready for each pixel of `bounds`. Its gradient runs over `span`.
class Shading {
public:
    Shading(const scene::Fill& fill, const PixelRect& bounds, const scene::Rect& span);

    // Counted from the corner of the bounds.
    [[nodiscard]] Pixel at(int x, int y) const { return steps_[across_ ? x : y]; }

private:
    bool across_;
    std::vector<Pixel> steps_;
};

// In pixels.
struct Size {
    double w = 0;
    double h = 0;

    bool operator==(const Size&) const = default;
};

// A look, drawn at one size.
struct Raster {
    Size frame;        // the look's area
    PixelRect bounds;  // where the pixels lie, from the corner of the frame
    PixelRect opaque;  // a part that hides all behind it, from the same corner
    std::vector<Pixel> pixels;

    Raster() = default;
    // Transparent, all over its frame or over `extent`.
    explicit Raster(Size area) : Raster(area, PixelRect::nearest({0, 0, area.w, area.h})) {}
    Raster(Size area, const PixelRect& extent);

    [[nodiscard]] Pixel* row(int y) { return pixels.data() + std::ptrdiff_t{y} * bounds.w; }
    [[nodiscard]] const Pixel* row(int y) const {
        return pixels.data() + std::ptrdiff_t{y} * bounds.w;
    }

    // Without its transparent margins.
    [[nodiscard]] Raster trimmed() const;
    void mirror();
};

// The smallest rectangle around the pixels for which `isInked(x, y)` holds.
template <typename Test>
PixelRect inkedPart(int width, int height, Test isInked) {
    int left = width;
    int right = 0;
    int top = height;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        int first = 0;
        int end = width;
        while (first < end && !isInked(first, y)) ++first;
        if (first == end) continue;
        while (!isInked(end - 1, y)) --end;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return bottom == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

// How much of a pixel a rounded rectangle covers, from 0 to `full`.
unsigned coverage(const scene::Rect& rect, double radius, int x, int y);

}  // namespace mirakosu::desktop
