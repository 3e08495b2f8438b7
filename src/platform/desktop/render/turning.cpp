#include "platform/desktop/render/turning.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace mirakosu::desktop {
namespace {

// Two pixels side by side, as one number.
using Pair = std::uint64_t;

constexpr Pair pairOf(Pixel first, Pixel second) {
    return first | Pair{second} << 32;
}

#if defined(__SSE2__) && defined(__x86_64__)

// Each channel of two pixels in 16 bits of its own, so that all eight are weighed at once.
__m128i spread(Pair pixels) {
    return _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(pixels)),
                             _mm_setzero_si128());
}

// `whole` - `step` for the first pixel and `step` for the second, in each of their channels.
__m128i weights(std::uint64_t step) {
    constexpr std::uint64_t eachChannel = 0x0001000100010001;
    constexpr std::uint64_t whole = 256;
    return _mm_set_epi64x(static_cast<long long>(step * eachChannel),
                          static_cast<long long>((whole - step) * eachChannel));
}

// The channels times `share` / 255, rounded.
__m128i dimmed(__m128i channels, unsigned share) {
    const __m128i product = _mm_add_epi16(
        _mm_mullo_epi16(channels, _mm_set1_epi16(static_cast<short>(share))), _mm_set1_epi16(0x80));
    return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
}

// The pixel that lies `alongX` / 256 of the way from the left of four to the right and `alongY`
// from the upper two to the lower, faded to `alpha`, laid over `pixel`. Premultiplied channels stay
// within alpha, so none overflows.
void blend(Pair upper, Pair lower, std::uint64_t alongX, std::uint64_t alongY, unsigned alpha,
           Pixel& pixel) {
    const __m128i across = weights(alongX);
    const __m128i above = _mm_mullo_epi16(spread(upper), across);
    const __m128i below = _mm_mullo_epi16(spread(lower), across);
    const __m128i rows = _mm_srli_epi16(
        _mm_add_epi16(_mm_unpacklo_epi64(above, below), _mm_unpackhi_epi64(above, below)), 8);
    const __m128i down = _mm_mullo_epi16(rows, weights(alongY));
    __m128i sample = _mm_srli_epi16(_mm_add_epi16(down, _mm_srli_si128(down, 8)), 8);
    if (alpha < full) sample = dimmed(sample, alpha);
    const __m128i packed = _mm_packus_epi16(sample, sample);
    if (_mm_cvtsi128_si32(packed) == 0) return;

    const auto cover = static_cast<unsigned>(_mm_extract_epi16(sample, 3));
    if (cover == full) {
        pixel = static_cast<Pixel>(_mm_cvtsi128_si32(packed));
        return;
    }
    const __m128i back = dimmed(spread(pixel), full - cover);
    const __m128i laid = _mm_add_epi16(sample, back);
    pixel = static_cast<Pixel>(_mm_cvtsi128_si32(_mm_packus_epi16(laid, laid)));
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

// As above, one pixel at a time, for machines without vectors to weigh them in.
void blend(Pair upper, Pair lower, std::uint64_t alongX, std::uint64_t alongY, unsigned alpha,
           Pixel& pixel) {
    const auto first = [](Pair pair) { return spread(static_cast<Pixel>(pair)); };
    const auto second = [](Pair pair) { return spread(static_cast<Pixel>(pair >> 32)); };
    Spread sample = between(between(first(upper), second(upper), alongX),
                            between(first(lower), second(lower), alongX), alongY);
    if (alpha < full) sample = dimmed(sample, alpha);
    if (sample == 0) return;
    const auto cover = static_cast<unsigned>(sample >> 48);
    pixel = gathered(cover == full ? sample : sample + dimmed(spread(pixel), full - cover));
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

    const Pixel* pixels = raster.pixels.data();
    const auto texel = [&](std::int64_t x, std::int64_t y) -> Pixel {
        const bool inside = x >= 0 && x < width && y >= 0 && y < height;
        return inside ? pixels[y * width + x] : 0;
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
            Pair upper;
            Pair lower;
            if (static_cast<std::uint64_t>(left) < static_cast<std::uint64_t>(width - 1) &&
                static_cast<std::uint64_t>(top) < static_cast<std::uint64_t>(height - 1)) {
                const Pixel* texels = pixels + top * width + left;
                upper = pairOf(texels[0], texels[1]);
                lower = pairOf(texels[width], texels[width + 1]);
            } else {
                upper = pairOf(texel(left, top), texel(left + 1, top));
                lower = pairOf(texel(left, top + 1), texel(left + 1, top + 1));
            }
            if ((upper | lower) == 0) continue;
            blend(upper, lower, static_cast<std::uint64_t>(x >> 8 & full),
                  static_cast<std::uint64_t>(y >> 8 & full), alpha, target[column]);
        }
    }
}

}  // namespace mirakosu::desktop
