#include "platform/desktop/render/turning.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mirakosu::desktop {
namespace {

// A pixel with each channel in 16 bits of its own, so that all four are weighed at once.
using Spread = std::uint64_t;
constexpr Spread lanes = 0x00ff00ff00ff00ff;
constexpr Spread halves = 0x0080008000800080;

Spread spread(Pixel pixel) {
    return (pixel | Spread{pixel} << 24) & lanes;
}

Pixel gathered(Spread channels) {
    return static_cast<Pixel>((channels & 0x00ff00ff) | (channels >> 24 & 0xff00ff00));
}

// From `from` towards `to` by `step` / 256 of the way. Premultiplied channels stay within alpha.
Spread between(Spread from, Spread to, unsigned step) {
    constexpr unsigned whole = 256;
    return (from * (whole - step) + to * step) >> 8 & lanes;
}

// All four channels times `share` / 255, rounded.
Spread dimmed(Spread channels, unsigned share) {
    const Spread product = channels * share + halves;
    return (product + (product >> 8 & lanes)) >> 8 & lanes;
}

// Positions on the raster in 1/65536 of a pixel.
constexpr int fraction = 16;
constexpr double onePixel = 1 << fraction;
// Beyond any canvas, and far enough within the range of the fractions.
constexpr int farthest = 1 << 30;

// Narrows [from, to) to the i for which `first` + i × `step` lies strictly between -1 and `end`,
// where a sample still touches one of the raster's pixels, widened by one step each way.
void narrow(double first, double step, int end, int& from, int& to) {
    if (step == 0) {
        if (first <= -1 || first >= end) to = from;
        return;
    }
    double low = (-1 - first) / step;
    double high = (end - first) / step;
    if (step < 0) std::swap(low, high);
    const auto within = [](double value) {
        return std::clamp(value, -1.0 * farthest, 1.0 * farthest);
    };
    from = std::max(from, static_cast<int>(within(std::floor(low))));
    to = std::min(to, static_cast<int>(within(std::ceil(high) + 1)));
}

}  // namespace

void layTurned(const Raster& raster, const scene::Transform& toCanvas, unsigned alpha,
               const PixelRect& rect, const Canvas& canvas) {
    const int width = raster.bounds.w;
    const int height = raster.bounds.h;
    if (width <= 0 || height <= 0 || rect.empty() || alpha == 0) return;

    // Where the centre of a canvas pixel falls on the raster, less half a pixel, so that whole
    // numbers fall on the centres of the raster's pixels. It is worked out in whole fractions from
    // the canvas's corner, so that a pixel comes out the same in whichever rectangle it is laid.
    const scene::Point corner = toCanvas.undo({0.5, 0.5});
    const scene::Point right = toCanvas.undo({1.5, 0.5});
    const scene::Point below = toCanvas.undo({0.5, 1.5});
    const auto isSeen = [](scene::Point step) {
        return std::abs(step.x) < farthest && std::abs(step.y) < farthest;
    };
    // Shrunk to nothing, or flattened to a line.
    if (!isSeen(corner) || !isSeen({right.x - corner.x, right.y - corner.y}) ||
        !isSeen({below.x - corner.x, below.y - corner.y})) {
        return;
    }
    const auto inFractions = [](double pixels) { return std::llround(pixels * onePixel); };
    const auto originX = inFractions(corner.x - 0.5);
    const auto originY = inFractions(corner.y - 0.5);
    const auto acrossX = inFractions(right.x - corner.x);
    const auto acrossY = inFractions(right.y - corner.y);
    const auto downX = inFractions(below.x - corner.x);
    const auto downY = inFractions(below.y - corner.y);

    const auto texel = [&](std::int64_t x, std::int64_t y) -> Pixel {
        const bool inside = x >= 0 && x < width && y >= 0 && y < height;
        return inside ? raster.row(static_cast<int>(y))[x] : 0;
    };

    for (int row = 0; row < rect.h; ++row) {
        std::int64_t x = originX + acrossX * rect.x + downX * (rect.y + row);
        std::int64_t y = originY + acrossY * rect.x + downY * (rect.y + row);
        int from = 0;
        int to = rect.w;
        narrow(x / onePixel, acrossX / onePixel, width, from, to);
        narrow(y / onePixel, acrossY / onePixel, height, from, to);
        if (from >= to) continue;

        auto* target = reinterpret_cast<Pixel*>(reinterpret_cast<std::uint8_t*>(canvas.pixels) +
                                                std::ptrdiff_t{rect.y + row} * canvas.pitch) +
                       rect.x;
        x += acrossX * from;
        y += acrossY * from;
        for (int column = from; column < to; ++column, x += acrossX, y += acrossY) {
            const std::int64_t left = x >> fraction;
            const std::int64_t top = y >> fraction;
            Pixel topLeft;
            Pixel topRight;
            Pixel bottomLeft;
            Pixel bottomRight;
            if (static_cast<std::uint64_t>(left) < static_cast<std::uint64_t>(width - 1) &&
                static_cast<std::uint64_t>(top) < static_cast<std::uint64_t>(height - 1)) {
                const Pixel* texels = raster.row(static_cast<int>(top)) + left;
                topLeft = texels[0];
                topRight = texels[1];
                bottomLeft = texels[width];
                bottomRight = texels[width + 1];
            } else {
                topLeft = texel(left, top);
                topRight = texel(left + 1, top);
                bottomLeft = texel(left, top + 1);
                bottomRight = texel(left + 1, top + 1);
            }
            if ((topLeft | topRight | bottomLeft | bottomRight) == 0) continue;

            const auto alongX = static_cast<unsigned>(x >> 8 & full);
            const auto alongY = static_cast<unsigned>(y >> 8 & full);
            Spread sample =
                between(between(spread(topLeft), spread(topRight), alongX),
                        between(spread(bottomLeft), spread(bottomRight), alongX), alongY);
            if (alpha < full) sample = dimmed(sample, alpha);
            if (sample == 0) continue;
            const auto cover = static_cast<unsigned>(sample >> 48);
            Pixel& pixel = target[column];
            pixel = gathered(cover == full ? sample : sample + dimmed(spread(pixel), full - cover));
        }
    }
}

}  // namespace mirakosu::desktop
