#include "platform/desktop/render/sheet.h"

#include <algorithm>
#include <cmath>

namespace mirakosu::desktop {

Sheet::Landing Sheet::landing(double start, double length) {
    const double pixel = std::floor(start);
    const double first = std::min(length, pixel + 1 - start);
    return {static_cast<int>(pixel), static_cast<float>(first), static_cast<float>(length - first)};
}

// Each row of the stencil is summed across into the pixels it lands on, and the sum laid on the one
// or two rows that it lands on.
void Sheet::stamp(const Stencil& stencil, scene::Point origin, Size shrink) {
    const PixelRect& from = stencil.bounds;
    if (from.empty() || bounds_.w < 2 || bounds_.h < 2) return;
    columns_.clear();
    for (int x = from.x; x < from.right(); ++x) {
        const Landing column = landing(origin.x - bounds_.x + x * shrink.w, shrink.w);
        const bool within = column.pixel >= 0 && column.pixel + 1 < bounds_.w;
        columns_.push_back(within ? column
                                  : Landing{std::clamp(column.pixel, 0, bounds_.w - 2), 0, 0});
    }
    const int left = columns_.front().pixel;
    const auto width = static_cast<std::size_t>(columns_.back().pixel + 2 - left);
    across_.resize(width);
    for (int y = 0; y < from.h; ++y) {
        const Landing row = landing(origin.y - bounds_.y + (from.y + y) * shrink.h, shrink.h);
        if (row.pixel < 0 || row.pixel + 1 >= bounds_.h) continue;
        // The columns land on the pixels from left to right, and the sums of two pixels are kept
        // at hand until the columns have passed the first. A column may pass over a pixel: a start
        // a hair short of a pixel's edge stays short of it, while the next rounds onto the edge
        // after it.
        const std::uint8_t* ink = &stencil.ink[static_cast<std::size_t>(y) * from.w];
        int pixel = left;
        float here = 0;
        float next = 0;
        for (int x = 0; x < from.w; ++x) {
            const Landing& column = columns_[x];
            while (pixel < column.pixel) {
                across_[pixel - left] = here;
                here = next;
                next = 0;
                ++pixel;
            }
            here += ink[x] * column.first;
            next += ink[x] * column.second;
        }
        across_[pixel - left] = here;
        across_[pixel + 1 - left] = next;
        float* upper = &ink_[static_cast<std::size_t>(row.pixel) * bounds_.w + left];
        float* lower = upper + bounds_.w;
        for (std::size_t x = 0; x < width; ++x) {
            upper[x] += across_[x] * row.first;
            lower[x] += across_[x] * row.second;
        }
    }
}

// A sum that comes out a hair under a whole shade is not cut to the one below.
std::vector<std::uint8_t> Sheet::shades() const {
    std::vector<std::uint8_t> shades(ink_.size());
    for (std::size_t i = 0; i < ink_.size(); ++i) {
        shades[i] = static_cast<std::uint8_t>(std::min(ink_[i] + 0.01F, 1.0F * full));
    }
    return shades;
}

}  // namespace mirakosu::desktop
