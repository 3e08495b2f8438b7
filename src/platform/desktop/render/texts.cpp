#include "platform/desktop/render/texts.h"

#include <algorithm>
#include <bit>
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
// down (a damage number half the screen wide took 3.7 ms, and takes 2.7).
int masterEm(double em) {
    constexpr double large = 64;
    const double least = em < large ? 2 * em : em;
    return static_cast<int>(std::clamp(std::bit_ceil(static_cast<unsigned>(least)), 64U, 256U));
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

    // `shrink` is at most 1 each way.
    void stamp(const Stencil& stencil, scene::Point origin, Size shrink) {
        const PixelRect& from = stencil.bounds;
        std::vector<Landing> columns;
        for (int x = from.x; x < from.right(); ++x) {
            columns.push_back(landing(origin.x - bounds_.x + x * shrink.w, shrink.w));
        }
        for (int y = 0; y < from.h; ++y) {
            const Landing row = landing(origin.y - bounds_.y + (from.y + y) * shrink.h, shrink.h);
            for (int x = 0; x < from.w; ++x) add(columns[x], row, stencil.ink[y * from.w + x]);
        }
    }

    [[nodiscard]] unsigned at(int x, int y) const {
        return y < 0 ? 0 : std::min(full, static_cast<unsigned>(ink_[y * bounds_.w + x] + 0.01F));
    }

private:
    void add(const Landing& column, const Landing& row, float ink) {
        if (ink == 0 || column.pixel < 0 || column.pixel + 1 >= bounds_.w || row.pixel < 0 ||
            row.pixel + 1 >= bounds_.h) {
            return;
        }
        float* upper = &ink_[row.pixel * bounds_.w + column.pixel];
        float* lower = upper + bounds_.w;
        upper[0] += ink * row.first * column.first;
        upper[1] += ink * row.first * column.second;
        lower[0] += ink * row.second * column.first;
        lower[1] += ink * row.second * column.second;
    }

    PixelRect bounds_;
    std::vector<float> ink_;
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
    const Sheet letters = print(false);
    const Sheet outlines = print(true);

    const Shading fill(text.style.fill, raster.bounds, body);
    const Pixel outline = pixelOf(text.style.outline);
    const int drop = static_cast<int>(std::lround(shadowDrop * em.h));
    for (int y = 0; y < raster.bounds.h; ++y) {
        for (int x = 0; x < raster.bounds.w; ++x) {
            const unsigned behind = std::max(outlines.at(x, y), outlines.at(x, y - drop));
            const unsigned letter = letters.at(x, y);
            if (behind == 0 && letter == 0) continue;
            raster.row(y)[x] = over(dimmed(fill.at(x, y), letter), dimmed(outline, behind));
        }
    }
    return raster.trimmed();
}

}  // namespace mirakosu::desktop
