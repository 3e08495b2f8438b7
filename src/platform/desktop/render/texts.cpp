#include "platform/desktop/render/texts.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/render/sheet.h"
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
// steps, since each pixel drawn beyond what is needed costs as much as one that is. Rough letters
// are drawn at least as large as their em, so all those under 64 pixels come from 64: a title that
// springs up went through three sizes of letters, each drawn afresh (1 to 2 ms for its eight).
int masterEm(double em, Detail detail) {
    constexpr double large = 64;
    const double least = em < large && detail == Detail::Fine ? 2 * em : em;
    for (const int master : {64, 96, 128, 192}) {
        if (least <= master) return master;
    }
    return 256;
}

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

Raster Lettering::rasterise(const scene::Text& text, Size size, Detail detail) {
    Typeface& typeface = typefaces_.at(static_cast<std::size_t>(text.style.weight));
    const Paragraph paragraph = typeset(text, typeface);

    // Letters larger than their master are made at its size, and stretched as they are painted.
    const double wantedEm = paragraph.size * std::max(size.w / text.area.w, size.h / text.area.h);
    const int master = masterEm(wantedEm, detail);
    if (wantedEm > master) size = {size.w * master / wantedEm, size.h * master / wantedEm};
    const scene::Transform toPixels{.a = size.w / text.area.w, .d = size.h / text.area.h};
    const Size em{paragraph.size * toPixels.a, paragraph.size * toPixels.d};

    const scene::Rect body = toPixels.apply(bodyOf(paragraph, typeface.capHeight()));
    const double above = (reachAbove - typeface.capHeight()) * em.h;
    const scene::Rect reach{body.x, body.y - above, body.w, above + body.h + reachBelow * em.h};
    Raster raster(size, PixelRect::covering(reach.inset(-reachAside * em.w - 1, -1)));

    // The em comes out a hair over the master when letters are drawn at their master's size.
    const Size shrink{std::min(1.0, em.w / master), std::min(1.0, em.h / master)};
    const bool outlined = text.style.outline.a != 0;
    const Typeface::LetterStencils stencils = typeface.stencilsOf(text.words, master, outlined);
    const auto print = [&](const Typeface::ByLetter& stencilOf) {
        Sheet sheet(raster.bounds);
        for (const Line& line : paragraph.lines) {
            const scene::Point start = toPixels.apply(line.start);
            for (const Letter& letter : line.letters) {
                sheet.stamp(*stencilOf.at(letter.character),
                            {start.x + letter.x * toPixels.a, std::round(start.y)}, shrink);
            }
        }
        return sheet;
    };
    const std::vector<std::uint8_t> letters = print(stencils.plain).shades();
    const std::vector<std::uint8_t> outlines =
        (outlined ? print(stencils.outlined) : Sheet(raster.bounds)).shades();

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
