/*
 * Lays a raster of coloured rings on small canvases, turned, scaled and faded, and compares the
 * result with what pixman composes through the same transform. The other tests compare layTurned
 * with itself, whole against in pieces, and check that it leaves the canvas alone where there is
 * nothing to show.
 */
#include "platform/desktop/render/turning.h"

#include <cmath>
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/desktop/render/image.h"

namespace mirakosu::desktop {
namespace {

// Rings of colour and clear, so that every kind of edge is crossed.
Raster rings(int width, int height) {
    Raster raster(Size{1.0 * width, 1.0 * height});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each ring is 7 pixels wide and the colours repeat after five, so a distance of 38
            // gives ring 5 and the first colour again. No channel exceeds its pixel's alpha, as
            // premultiplied colours require.
            const int ring = static_cast<int>(std::hypot(x - width / 2, y - height / 2)) / 7;
            const Pixel colours[] = {0xffff0000, 0x80008000, 0, 0xff2040c0, 0x40404040};
            raster.row(y)[x] = colours[ring % 5];
        }
    }
    return raster;
}

struct Picture {
    // The canvas points into the pixels, so they must come first. A copy of a Picture would still
    // draw into the one it was copied from.
    std::vector<Pixel> pixels = std::vector<Pixel>(std::size_t{160} * 120, 0xff102030);
    Canvas canvas{pixels.data(), 160, 120, 160 * 4};
};

// The largest difference of any channel of any pixel.
unsigned farthest(const Picture& one, const Picture& other) {
    unsigned most = 0;
    for (std::size_t i = 0; i < one.pixels.size(); ++i) {
        // Covers blue, green and red; the top byte is left out, as it shows no colour.
        for (int shift = 0; shift < 24; shift += 8) {
            const int a = one.pixels[i] >> shift & full;
            const int b = other.pixels[i] >> shift & full;
            most = std::max(most, static_cast<unsigned>(std::abs(a - b)));
        }
    }
    return most;
}

TEST(Turning, LaysWhatTheCompositorWouldInEveryTurnAndFade) {
    const Raster raster = rings(70, 50);
    for (const double degrees : {3.0, 30.0, 90.0, 135.0, 211.0}) {
        for (const double scale : {0.6, 1.0, 1.7}) {
            for (const unsigned alpha : {255U, 128U}) {
                // Read from the right: the middle of the 70 by 50 raster is moved to the origin,
                // then scaled and turned there, and put at a point between pixels. The height is
                // scaled by 0.8 of the width's scale, so a mix-up of the axes shows.
                const scene::Transform toCanvas =
                    scene::Transform::placing({80.3, 60.6}, scale, scale * 0.8, degrees) *
                    scene::Transform{.tx = -35, .ty = -25};
                Picture ours;
                layTurned(raster, toCanvas, alpha, {0, 0, 160, 120}, ours.canvas);

                Picture theirs;
                const Image source = imageOf(raster);
                place(source, toCanvas);
                const Image target(pixman_image_create_bits(PIXMAN_x8r8g8b8, 160, 120,
                                                            theirs.pixels.data(), 160 * 4));
                // The fade is a mask of one colour, of which only the alpha counts.
                lay(PIXMAN_OP_OVER, source, {0, 0, 160, 120}, solidImage(alpha << 24), target, 0,
                    0);
                // The two may round differently as they blend neighbouring pixels, so 3 steps of
                // 255 are let pass.
                EXPECT_LE(farthest(ours, theirs), 3U)
                    << degrees << " degrees, " << scale << " times, alpha " << alpha;
            }
        }
    }
}

TEST(Turning, StaysWithinItsRectangleAndIsTheSameInAnyPartOfIt) {
    const Raster raster = rings(70, 50);
    const scene::Transform toCanvas =
        scene::Transform::placing({80, 60}, 1.9, 1.9, 40) * scene::Transform{.tx = -35, .ty = -25};
    Picture whole;
    layTurned(raster, toCanvas, full, {0, 0, 160, 120}, whole.canvas);

    Picture pieces;
    for (int y = 0; y < 120; y += 17) {
        for (int x = 0; x < 160; x += 23) {
            // The tiles are cut at the edges: the last column is 160 - 138 = 22 wide and the last
            // row 120 - 119 = 1 high. The pieces must match exactly, so a pixel may not depend on
            // where its rectangle begins.
            layTurned(raster, toCanvas, full, {x, y, std::min(23, 160 - x), std::min(17, 120 - y)},
                      pieces.canvas);
        }
    }
    EXPECT_EQ(farthest(whole, pieces), 0U);

    Picture part;
    layTurned(raster, toCanvas, full, {40, 30, 50, 40}, part.canvas);
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 160; ++x) {
            const bool inside = x >= 40 && x < 90 && y >= 30 && y < 70;
            const std::size_t at = std::size_t{160} * y + x;
            EXPECT_EQ(part.pixels[at], inside ? whole.pixels[at] : 0xff102030) << x << ", " << y;
        }
    }
}

TEST(Turning, AFlattenedOrClearRasterLaysNothing) {
    Picture untouched;
    Picture picture;
    // Three ways to show nothing: a transform that squeezes all to a point and so has no inverse,
    // an alpha of 0, and a raster in which nothing was drawn.
    layTurned(rings(70, 50), {.a = 0, .b = 0, .c = 0, .d = 0}, full, {0, 0, 160, 120},
              picture.canvas);
    layTurned(rings(70, 50), scene::Transform::placing({80, 60}, 1, 1, 45), 0, {0, 0, 160, 120},
              picture.canvas);
    layTurned(Raster(Size{40, 40}), scene::Transform::placing({80, 60}, 1, 1, 45), full,
              {0, 0, 160, 120}, picture.canvas);
    EXPECT_EQ(farthest(picture, untouched), 0U);
}

}  // namespace
}  // namespace mirakosu::desktop
