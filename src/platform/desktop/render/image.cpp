/*
 * Turns colours and rasters into pixman images and passes the blending to pixman. An image made by
 * `imageOf` shares the raster's memory, so drawing on it changes the raster.
 */
#include "platform/desktop/render/image.h"

#include <cmath>

namespace mirakosu::desktop {
namespace {

pixman_fixed_t fixed(double value) {
    return static_cast<pixman_fixed_t>(std::lround(value * pixman_fixed_1));
}

}  // namespace

Image solidImage(Pixel pixel) {
    const auto channel = [pixel](int shift) {
        // Widens 8 bits to 16 so that the ends meet: 0xff becomes 0xffff and 0x80 becomes 0x8080.
        // The colour stays premultiplied, as pixman expects.
        return static_cast<std::uint16_t>((pixel >> shift & full) * 0x101);
    };
    const pixman_color_t colour{channel(16), channel(8), channel(0), channel(24)};
    return Image(pixman_image_create_solid_fill(&colour));
}

Image imageOf(const Raster& raster) {
    // The raster must outlive the image, and its pixels must not be reallocated meanwhile.
    return Image(pixman_image_create_bits(PIXMAN_a8r8g8b8, raster.bounds.w, raster.bounds.h,
                                          const_cast<Pixel*>(raster.pixels.data()),
                                          raster.bounds.w * static_cast<int>(sizeof(Pixel))));
}

void place(const Image& image, const scene::Transform& placement) {
    // Pixman asks where in the source each target pixel comes from, hence the inverse. Its columns
    // are found from three points: for a map that doubles and then shifts by 10 across, `corner.x`
    // is -5 and `right.x` is -4.5, which gives a step of 0.5 and an offset of -5.
    const scene::Point corner = placement.undo({0, 0});
    const scene::Point right = placement.undo({1, 0});
    const scene::Point below = placement.undo({0, 1});
    const pixman_transform_t inverse{{
        {fixed(right.x - corner.x), fixed(below.x - corner.x), fixed(corner.x)},
        {fixed(right.y - corner.y), fixed(below.y - corner.y), fixed(corner.y)},
        {0, 0, pixman_fixed_1},
    }};
    pixman_image_set_transform(image.get(), &inverse);
    pixman_image_set_filter(image.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
}

void lay(pixman_op_t operation, const Image& source, const PixelRect& from, const Image& mask,
         const Image& target, int x, int y) {
    pixman_image_composite32(operation, source.get(), mask.get(), target.get(), from.x, from.y, 0,
                             0, x, y, from.w, from.h);
}

void tint(Raster& raster, scene::Colour paint) {
    // ATOP leaves the target's alpha as it is, so clear pixels stay clear.
    lay(PIXMAN_OP_ATOP, solidImage(pixelOf(paint)), raster.bounds, nullptr, imageOf(raster), 0, 0);
}

}  // namespace mirakosu::desktop
