#include "platform/desktop/render/texts.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/render/typesetting.h"

namespace mirakosu::desktop {
namespace {

// In ems.
constexpr double shadowDrop = 0.07;
constexpr double reachAbove = 1.2;
constexpr double reachBelow = 0.55;
constexpr double reachAside = 0.4;

// The size at which letters are drawn before they are averaged down to `em`: at least twice as
// large for letters under 64 pixels, whose shapes need it, and at least as large for larger ones,
// where the difference does not show and twice the size would cost four times as much to average
// down (a damage number half the screen wide took 3.7 ms, and takes 2.7). The sizes go up by half
// steps, since each pixel drawn beyond what is needed costs as much as one that is.
int masterEm(double em) {
    constexpr double large = 64;
    const double least = em < large ? 2 * em : em;
    for (const int master : {64, 96, 128, 192}) {
        if (least <= master) return master;
    }
    return 256;
}

// The pixel on which a smaller one begins, and the shares of it and of the next that it covers.
struct Landing {
    int pixel;
    float first;
    float second;
};

Landing landing(double start, double length) {
    const double pixel = std::floor(start);
    const double first = std::min(length, pixel + 1 - start);
    return {static_cast<int>(pixel), static_cast<float>(first), static_cast<float>(length - first)};
}

// The ink that letters have left on each pixel of a rectangle.
class Sheet {
public:
    explicit Sheet(const PixelRect& bounds)
        : bounds_(bounds), ink_(static_cast<std::size_t>(bounds.w) * bounds.h) {}

    // `shrink` is at most 1 each way. Each row of the stencil is summed across into the pixels it
    // lands on, and the sum laid on the one or two rows that it lands on. What would land on the
    // last row or column, or beyond the sheet, is left out.
    void stamp(const Stencil& stencil, scene::Point origin, Size shrink) {
        const PixelRect& from = stencil.bounds;
        if (from.empty() || bounds_.w < 2 || bounds_.h < 2) return;
        columns_.clear();
        for (int x = from.x; x < from.right(); ++x) {
            const Landing column = landing(origin.x - bounds_.x + x * shrink.w, shrink.w);
            const bool within = column.pixel >= 0 && column.pixel + 1 < bounds_.w;
            columns_.push_back(within ? column
                                      : Landing{std::clamp(column.pixel, 0, bounds_.w - 2)});
        }
        const int left = columns_.front().pixel;
        const auto width = static_cast<std::size_t>(columns_.back().pixel + 2 - left);
        across_.resize(width);
        for (int y = 0; y < from.h; ++y) {
            const Landing row = landing(origin.y - bounds_.y + (from.y + y) * shrink.h, shrink.h);
            if (row.pixel < 0 || row.pixel + 1 >= bounds_.h) continue;
            // A column lands on the pixel of the one before it or on the next, and the sums of
            // two pixels are kept at hand until the columns have passed the first.
            const std::uint8_t* ink = &stencil.ink[static_cast<std::size_t>(y) * from.w];
            int pixel = left;
            float here = 0;
            float next = 0;
            for (int x = 0; x < from.w; ++x) {
                const Landing& column = columns_[x];
                if (column.pixel != pixel) {
                    across_[pixel - left] = here;
                    here = next;
                    next = 0;
                    pixel = column.pixel;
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

    // The ink on each pixel, row by row, from 0 to `full`.
    [[nodiscard]] std::vector<std::uint8_t> shades() const {
        std::vector<std::uint8_t> shades(ink_.size());
        for (std::size_t i = 0; i < ink_.size(); ++i) {
            shades[i] = static_cast<std::uint8_t>(std::min(ink_[i] + 0.01F, 1.0F * full));
        }
        return shades;
    }

private:
    PixelRect bounds_;
    std::vector<float> ink_;
    std::vector<Landing> columns_;
    std::vector<float> across_;
};

// The rectangle from the top of the first line's capitals to the last baseline.
scene::Rect bodyOf(const Paragraph& paragraph, double capHeight) {
    const Line& widest = *std::ranges::max_element(paragraph.lines, {}, &Line::width);
    const double top = paragraph.lines.front().start.y - capHeight * paragraph.size;
    return {widest.start.x, top, widest.width, paragraph.lines.back().start.y - top};
}

}  // namespace

Lettering::Lettering(const std::filesystem::path& fonts)
    : typefaces_{Typeface(fonts / "Mplus2-Bold.otf"), Typeface(fonts / "Mplus2-ExtraBold.otf"),
                 Typeface(fonts / "Mplus2-Black.otf")} {}

Raster Lettering::rasterise(const scene::Text& text, Size size) {
    Typeface& typeface = typefaces_.at(static_cast<std::size_t>(text.style.weight));
    const Paragraph paragraph = typeset(text, typeface);

    // Letters larger than their master are made at its size, and stretched as they are painted.
    const double wantedEm = paragraph.size * std::max(size.w / text.area.w, size.h / text.area.h);
    const int master = masterEm(wantedEm);
    if (wantedEm > master) size = {size.w * master / wantedEm, size.h * master / wantedEm};
    const scene::Transform toPixels{.a = size.w / text.area.w, .d = size.h / text.area.h};
    const Size em{paragraph.size * toPixels.a, paragraph.size * toPixels.d};

    const scene::Rect body = toPixels.apply(bodyOf(paragraph, typeface.capHeight()));
    const double above = (reachAbove - typeface.capHeight()) * em.h;
    const scene::Rect reach{body.x, body.y - above, body.w, above + body.h + reachBelow * em.h};
    Raster raster(size, PixelRect::covering(reach.inset(-reachAside * em.w - 1, -1)));

    const auto print = [&](bool outlined) {
        Sheet sheet(raster.bounds);
        if (outlined && text.style.outline.a == 0) return sheet;
        for (const Line& line : paragraph.lines) {
            const scene::Point start = toPixels.apply(line.start);
            for (const Letter& letter : line.letters) {
                sheet.stamp(*typeface.stencil(letter.character, master, outlined),
                            {start.x + letter.x * toPixels.a, std::round(start.y)},
                            {em.w / master, em.h / master});
            }
        }
        return sheet;
    };
    const std::vector<std::uint8_t> letters = print(false).shades();
    const std::vector<std::uint8_t> outlines = print(true).shades();

    const Shading fill(text.style.fill, raster.bounds, body);
    const Pixel outline = pixelOf(text.style.outline);
    const auto width = static_cast<std::size_t>(raster.bounds.w);
    const std::size_t drop = static_cast<std::size_t>(std::lround(shadowDrop * em.h)) * width;
    for (int y = 0; y < raster.bounds.h; ++y) {
        const std::size_t start = y * width;
        Pixel* pixels = raster.row(y);
        for (std::size_t x = 0; x < width; ++x) {
            const std::size_t at = start + x;
            const unsigned behind =
                std::max(outlines[at], at >= drop ? outlines[at - drop] : std::uint8_t{0});
            const unsigned letter = letters[at];
            if (letter == 0) {
                if (behind != 0) pixels[x] = dimmed(outline, behind);
                continue;
            }
            const Pixel colour = fill.at(static_cast<int>(x), y);
            pixels[x] = letter == full && alphaOf(colour) == full
                            ? colour
                            : over(dimmed(colour, letter), dimmed(outline, behind));
        }
    }
    return raster.trimmed();
}

}  // namespace mirakosu::desktop
