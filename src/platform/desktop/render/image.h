#pragma once

#include <memory>

#include <pixman.h>

#include "platform/desktop/render/raster.h"

// Pixels as pixman, which does the blending and resampling, sees them.
namespace mirakosu::desktop {

struct ReleaseImage {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using Image = std::unique_ptr<pixman_image_t, ReleaseImage>;

Image solidImage(Pixel pixel);

// Borrows the raster's pixels.
Image imageOf(const Raster& raster);

// From now on the image is read as the map places it, smoothly.
void place(const Image& image, const scene::Transform& placement);

// Lays the part `from` of `source` on `target`, with its corner at `x`, `y`. The mask, if there is
// one, is as large as that part.
void lay(pixman_op_t operation, const Image& source, const PixelRect& from, const Image& mask,
         const Image& target, int x, int y);

// Lays a colour over the raster and keeps its shape.
void tint(Raster& raster, scene::Colour paint);

}  // namespace mirakosu::desktop
