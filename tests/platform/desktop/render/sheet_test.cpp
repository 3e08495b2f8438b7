#include "platform/desktop/render/sheet.h"

#include <cmath>
#include <cstdlib>

#include <gmock/gmock.h>

namespace mirakosu::desktop {
namespace {

// Patches of ink and gaps, as a letter has.
Stencil blotches(const PixelRect& bounds) {
    Stencil stencil{bounds};
    unsigned seed = 7;
    for (int i = 0; i < bounds.w * bounds.h; ++i) {
        seed = seed * 1103515245 + 12345;
        const unsigned shade = seed >> 16 & full;
        stencil.ink.push_back(static_cast<std::uint8_t>(shade < 90 ? 0 : shade));
    }
    return stencil;
}

// Each pixel of the stencil spread on its own over the one or two pixels it covers each way, and
// left out whole if any of them is the last or lies beyond.
std::vector<std::uint8_t> spreadOneByOne(const Stencil& stencil, const PixelRect& bounds,
                                         scene::Point origin, Size shrink) {
    struct Landing {
        int pixel;
        double first;
        double second;
    };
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
        shades.push_back(static_cast<std::uint8_t>(std::min(shade + 0.01, 1.0 * full)));
    }
    return shades;
}

struct Stamping {
    const char* what;
    PixelRect sheet;
    PixelRect stencil;
    scene::Point origin;
    double shrink;
};

TEST(Sheet, LaysEachPixelOfAStencilWhereItFallsAndLeavesOutWhatFallsOff) {
    const Stamping cases[] = {
        {"shrunk, between pixels", {5, -3, 40, 30}, {-6, -25, 60, 50}, {20.3, 12.6}, 0.37},
        {"shrunk and clipped", {0, 0, 40, 30}, {-8, -30, 64, 70}, {3.5, 4.25}, 0.61},
        {"whole pixels, starting left of the origin",
         {0, 0, 40, 30},
         {-12, -20, 30, 24},
         {6, 21},
         1},
        {"a hair over whole pixels",
         {0, 0, 40, 30},
         {-12, -20, 30, 24},
         {6, 21},
         std::nextafter(1.0, 2.0)},
        {"wider than the sheet", {0, 0, 40, 30}, {-30, -10, 120, 20}, {-20.5, 15.2}, 0.8},
        {"on a sheet too narrow to hold any", {0, 0, 1, 30}, {0, -10, 10, 10}, {0, 15}, 0.5},
    };
    for (const auto& [what, bounds, extent, origin, shrink] : cases) {
        const Stencil stencil = blotches(extent);
        Sheet sheet(bounds);
        sheet.stamp(stencil, origin, {shrink, shrink});
        const std::vector<std::uint8_t> shades = sheet.shades();
        const std::vector<std::uint8_t> expected =
            spreadOneByOne(stencil, bounds, origin, {shrink, shrink});
        ASSERT_EQ(shades.size(), expected.size()) << what;
        int inked = 0;
        for (std::size_t i = 0; i < shades.size(); ++i) {
            EXPECT_LE(std::abs(shades[i] - expected[i]), 1) << what << ", pixel " << i;
            inked += expected[i] > 0 ? 1 : 0;
        }
        if (bounds.w > 1) {
            EXPECT_GT(inked, 0) << what;
        }
    }
}

TEST(Sheet, AddsStampsTogether) {
    const PixelRect bounds{0, 0, 30, 20};
    const Stencil stencil = blotches({-4, -9, 12, 12});
    Sheet sheet(bounds);
    sheet.stamp(stencil, {6.2, 10.5}, {0.5, 0.5});
    sheet.stamp(stencil, {6.2, 10.5}, {0.5, 0.5});
    const std::vector<std::uint8_t> once = spreadOneByOne(stencil, bounds, {6.2, 10.5}, {0.5, 0.5});
    const std::vector<std::uint8_t> twice = sheet.shades();
    for (std::size_t i = 0; i < once.size(); ++i) {
        EXPECT_LE(std::abs(twice[i] - std::min(2 * once[i], 255)), 2) << "pixel " << i;
    }
}

}  // namespace
}  // namespace mirakosu::desktop
