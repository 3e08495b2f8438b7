#include "platform/desktop/render/turning.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace mirakosu::desktop {
namespace {

// The four pixels of the raster around a sample, and how far it lies from the upper left one
// towards the others, in 1/256 of a pixel.
struct Footing {
    Pixel upperLeft = 0;
    Pixel upperRight = 0;
    Pixel lowerLeft = 0;
    Pixel lowerRight = 0;
    unsigned alongX = 0;
    unsigned alongY = 0;

    [[nodiscard]] bool isClear() const {
        return (upperLeft | upperRight | lowerLeft | lowerRight) == 0;
    }
};

#if defined(__SSE2__) && defined(__x86_64__)

// The channels of two pixels, each in 16 bits of its own, so that all eight are weighed at once.
__m128i spread(Pixel first, Pixel second) {
    const auto both = static_cast<long long>(first | std::uint64_t{second} << 32);
    return _mm_unpacklo_epi8(_mm_cvtsi64_si128(both), _mm_setzero_si128());
}

// `first` in each channel of the first pixel, and `second` in each of the second.
__m128i inEachChannel(unsigned first, unsigned second) {
    constexpr std::uint64_t eachChannel = 0x0001000100010001;
    return _mm_set_epi64x(static_cast<long long>(second * eachChannel),
                          static_cast<long long>(first * eachChannel));
}

// From `from` towards `to` by `step` / 256 of the way. Neither product nor their sum outgrows 16
// bits, since the two weights add up to 256.
__m128i between(__m128i from, __m128i to, __m128i step) {
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(256), step);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(from, rest), _mm_mullo_epi16(to, step)), 8);
}

// The channels times `share` / 255, rounded.
__m128i dimmed(__m128i channels, __m128i share) {
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(channels, share), _mm_set1_epi16(0x80));
    return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
}

// The samples of two footings, faded to `alpha`, laid over `count` pixels (one or two) from
// `pixels`. Premultiplied channels stay within alpha, so none passes 255. Since `dimmed` by 255 is
// exact and by 0 is nothing, a clear sample leaves its pixel as it was and an opaque one takes its
// place, with no test for either.
void blend(const Footing& first, const Footing& second, unsigned alpha, Pixel* pixels, int count) {
    const __m128i across = inEachChannel(first.alongX, second.alongX);
    const __m128i upper = between(spread(first.upperLeft, second.upperLeft),
                                  spread(first.upperRight, second.upperRight), across);
    const __m128i lower = between(spread(first.lowerLeft, second.lowerLeft),
                                  spread(first.lowerRight, second.lowerRight), across);
    __m128i sample = between(upper, lower, inEachChannel(first.alongY, second.alongY));
    if (alpha < full) sample = dimmed(sample, _mm_set1_epi16(static_cast<short>(alpha)));

    constexpr int alphaOfEach = 0xff;  // the fourth channel of each pixel, in all four
    const __m128i cover =
        _mm_shufflehi_epi16(_mm_shufflelo_epi16(sample, alphaOfEach), alphaOfEach);
    const __m128i back = spread(pixels[0], count == 2 ? pixels[1] : 0);
    const __m128i laid =
        _mm_add_epi16(sample, dimmed(back, _mm_sub_epi16(_mm_set1_epi16(full), cover)));
    const auto result = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_packus_epi16(laid, laid)));
    pixels[0] = static_cast<Pixel>(result);
    if (count == 2) pixels[1] = static_cast<Pixel>(result >> 32);
}

#else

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

// From `from` towards `to` by `step` / 256 of the way.
Spread between(Spread from, Spread to, std::uint64_t step) {
    constexpr std::uint64_t whole = 256;
    return (from * (whole - step) + to * step) >> 8 & lanes;
}

// All four channels times `share` / 255, rounded.
Spread dimmed(Spread channels, unsigned share) {
    const Spread product = channels * share + halves;
    return (product + (product >> 8 & lanes)) >> 8 & lanes;
}

// The sample of one footing, faded to `alpha`, laid over `pixel`, for machines without vectors to
// weigh pixels in.
void blend(const Footing& footing, unsigned alpha, Pixel& pixel) {
    Spread sample =
        between(between(spread(footing.upperLeft), spread(footing.upperRight), footing.alongX),
                between(spread(footing.lowerLeft), spread(footing.lowerRight), footing.alongX),
                footing.alongY);
    if (alpha < full) sample = dimmed(sample, alpha);
    if (sample == 0) return;
    const auto cover = static_cast<unsigned>(sample >> 48);
    pixel = gathered(cover == full ? sample : sample + dimmed(spread(pixel), full - cover));
}

// Two at a time, as the vectors do, but one after the other.
void blend(const Footing& first, const Footing& second, unsigned alpha, Pixel* pixels, int count) {
    blend(first, alpha, pixels[0]);
    if (count == 2) blend(second, alpha, pixels[1]);
}

#endif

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

// The footing of a sample at `x`, `y` on the raster, in fractions. Inlined, so that the footing
// stays in registers: through memory, it cost more than all the rest.
[[gnu::always_inline]] inline Footing footingOf(const Raster& raster, std::int64_t x,
                                                std::int64_t y) {
    const int width = raster.bounds.w;
    const int height = raster.bounds.h;
    const Pixel* pixels = raster.pixels.data();
    const std::int64_t left = x >> fraction;
    const std::int64_t top = y >> fraction;
    const auto alongX = static_cast<unsigned>(x >> 8 & full);
    const auto alongY = static_cast<unsigned>(y >> 8 & full);
    if (static_cast<std::uint64_t>(left) < static_cast<std::uint64_t>(width - 1) &&
        static_cast<std::uint64_t>(top) < static_cast<std::uint64_t>(height - 1)) {
        const Pixel* texels = pixels + top * width + left;
        return {texels[0], texels[1], texels[width], texels[width + 1], alongX, alongY};
    }
    const auto texel = [&](std::int64_t column, std::int64_t row) -> Pixel {
        const bool inside = column >= 0 && column < width && row >= 0 && row < height;
        return inside ? pixels[row * width + column] : 0;
    };
    return {texel(left, top),
            texel(left + 1, top),
            texel(left, top + 1),
            texel(left + 1, top + 1),
            alongX,
            alongY};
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
        // Two pixels at a time.
        for (int column = from; column < to; column += 2) {
            const Footing first = footingOf(raster, x, y);
            x += acrossX;
            y += acrossY;
            const int count = std::min(2, to - column);
            const Footing second = count == 2 ? footingOf(raster, x, y) : Footing{};
            x += acrossX;
            y += acrossY;
            if (first.isClear() && second.isClear()) continue;
            blend(first, second, alpha, target + column, count);
        }
    }
}

}  // namespace mirakosu::desktop
