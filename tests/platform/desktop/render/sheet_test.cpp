/*
 * Stamps random stencils on sheets and compares the shades with those of a slow, plain model that
 * spreads each stencil pixel on its own. The model works in doubles and rounds only at the end, so
 * the comparisons allow a small difference for the sheet's own rounding.
 */
#include "platform/desktop/render/sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <gmock/gmock.h>

namespace mirakosu::desktop {
namespace {

// Shades at random, about a third of them bare.
Stencil blotches(const PixelRect& bounds) {
    Stencil stencil{bounds};
    unsigned seed = 7;
    for (int i = 0; i < bounds.w * bounds.h; ++i) {
        // The product wraps round, as unsigned numbers may, and the fixed seed gives the same
        // shades in each run. Of the 256 values 90 become bare, about 35%.
        seed = seed * 1103515245 + 12345;
        const unsigned shade = seed >> 16 & full;
        stencil.ink.push_back(static_cast<std::uint8_t>(shade < 90 ? 0 : shade));
    }
    return stencil;
}

// Each pixel of the stencil spread on its own over the one or two pixels it covers each way, and
// left out whole if it begins on the last row or column, or off the sheet.
std::vector<std::uint8_t> spreadOneByOne(const Stencil& stencil, const PixelRect& bounds,
                                         scene::Point origin, Size shrink) {
    struct Landing {
        int pixel;
        double first;
        double second;
    };
    // Splits a length of at most 1 between the pixel it begins in and the next one. From 3.7 a
    // length of 0.5 leaves 0.3 in pixel 3 and 0.2 in pixel 4; from 3.2 all of it stays in pixel 3.
    // Rounding down, not towards zero, keeps a start of -0.4 at pixel -1, off the sheet.
    const auto landing = [](double start, double length) {
        const double pixel = std::floor(start);
        const double first = std::min(length, pixel + 1 - start);
        return Landing{static_cast<int>(pixel), first, length - first};
    };
    std::vector<double> ink(static_cast<std::size_t>(bounds.w) * bounds.h);
    const PixelRect& from = stencil.bounds;
    for (int y = 0; y < from.h; ++y) {
        for (int x = 0; x < from.w; ++x) {
            const Landing column = landing(origin.x - bounds.x + (from.x + x) * shrink.w, shrink.w);
            const Landing row = landing(origin.y - bounds.y + (from.y + y) * shrink.h, shrink.h);
            // The next pixel each way is written even if its share is 0, so it must be on the
            // sheet too. A sheet one pixel wide or high therefore takes nothing.
            if (column.pixel < 0 || column.pixel + 1 >= bounds.w || row.pixel < 0 ||
                row.pixel + 1 >= bounds.h) {
                continue;
            }
            const double shade = stencil.ink[y * from.w + x];
            double* upper = &ink[row.pixel * bounds.w + column.pixel];
            double* lower = upper + bounds.w;
            upper[0] += shade * row.first * column.first;
            upper[1] += shade * row.first * column.second;
            lower[0] += shade * row.second * column.first;
            lower[1] += shade * row.second * column.second;
        }
    }
    std::vector<std::uint8_t> shades;
    for (const double shade : ink) {
        // The hundredth keeps a sum that should be whole, but comes out a hair below, from losing
        // a full shade when it is cut to an integer.
        shades.push_back(static_cast<std::uint8_t>(std::min(shade + 0.01, 1.0 * full)));
    }
    return shades;
}

// One stamp to try. Both rectangles are in pixels, and `origin` is where the stencil's own (0, 0)
// falls, in the coordinates that the sheet's bounds use.
struct Stamping {
    const char* what;
    PixelRect sheet;
    PixelRect stencil;
    scene::Point origin;
    Size shrink;
};

TEST(Sheet, LaysEachPixelOfAStencilWhereItFallsAndLeavesOutWhatFallsOff) {
    // In the case a hair short of an edge, column 0 starts just under 1 and so in pixel 0, but
    // adding 1 for the next column rounds to exactly 2. That column starts in pixel 2, and none
    // starts in pixel 1.
    const Stamping cases[] = {
        {"shrunk, between pixels", {5, -3, 40, 30}, {-6, -25, 60, 50}, {20.3, 12.6}, {0.37, 0.37}},
        {"shrunk more one way than the other",
         {0, 0, 40, 30},
         {-6, -25, 60, 50},
         {12.3, 22.6},
         {0.5, 0.3}},
        {"shrunk and clipped", {0, 0, 40, 30}, {-8, -30, 64, 70}, {3.5, 4.25}, {0.61, 0.61}},
        {"whole pixels on whole pixels", {0, 0, 40, 30}, {-12, -20, 30, 24}, {6, 21}, {1, 1}},
        {"whole pixels from a hair short of a pixel's edge, where a column passes over a pixel",
         {0, 0, 40, 30},
         {0, -20, 30, 24},
         {std::nextafter(1.0, 0.0), 21},
         {1, 1}},
        {"wider than the sheet", {0, 0, 40, 30}, {-30, -10, 120, 20}, {-20.5, 15.2}, {0.8, 0.8}},
        {"on a sheet too narrow to hold any", {0, 0, 1, 30}, {0, -10, 10, 10}, {0, 15}, {0.5, 0.5}},
        {"on a sheet too low to hold any", {0, 0, 30, 1}, {0, -10, 10, 10}, {5, 0}, {0.5, 0.5}},
    };
    for (const auto& [what, bounds, extent, origin, shrink] : cases) {
        const Stencil stencil = blotches(extent);
        Sheet sheet(bounds);
        sheet.stamp(stencil, origin, shrink);
        const std::vector<std::uint8_t> shades = sheet.shades();
        const std::vector<std::uint8_t> expected = spreadOneByOne(stencil, bounds, origin, shrink);
        ASSERT_EQ(shades.size(), expected.size()) << what;
        int inked = 0;
        for (std::size_t i = 0; i < shades.size(); ++i) {
            EXPECT_LE(std::abs(shades[i] - expected[i]), 1) << what << ", pixel " << i;
            inked += expected[i] > 0 ? 1 : 0;
        }
        // Guards against a case that compares nothing but bare sheets; the two sheets that are too
        // small are meant to stay bare.
        if (bounds.w > 1 && bounds.h > 1) {
            EXPECT_GT(inked, 0) << what;
        }
    }
}

TEST(Sheet, AddsStampsOfDifferentSizesTogether) {
    const PixelRect bounds{0, 0, 30, 20};
    const Stencil wide = blotches({-4, -9, 20, 12});
    const Stencil narrow = blotches({-2, -6, 6, 8});
    Sheet sheet(bounds);
    sheet.stamp(wide, {6.2, 10.5}, {0.5, 0.5});
    sheet.stamp(narrow, {9.7, 11.1}, {0.7, 0.7});
    const std::vector<std::uint8_t> first = spreadOneByOne(wide, bounds, {6.2, 10.5}, {0.5, 0.5});
    const std::vector<std::uint8_t> second =
        spreadOneByOne(narrow, bounds, {9.7, 11.1}, {0.7, 0.7});
    const std::vector<std::uint8_t> both = sheet.shades();
    for (std::size_t i = 0; i < both.size(); ++i) {
        // Each expected shade was cut to an integer on its own before the two are added, so the
        // error allowed is 2 here. The sum is made as an int and stops at 255.
        EXPECT_LE(std::abs(both[i] - std::min(first[i] + second[i], 255)), 2) << "pixel " << i;
    }
}

}  // namespace
}  // namespace mirakosu::desktop
