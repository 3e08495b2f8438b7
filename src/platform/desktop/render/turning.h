#pragma once

#include "platform/desktop/render/raster.h"

namespace mirakosu::desktop {

// Lays the raster over the canvas within `rect`, smoothly, faded to `alpha`. `toCanvas` maps the
// raster's pixels, counted from its first one, to the canvas, and may turn them as well as
// stretch them. The compositor's own way with such a map reads every pixel of the rectangle around
// the turned raster; this one reads only those that the raster covers and blends only those that
// it does not leave clear.
void layTurned(const Raster& raster, const scene::Transform& toCanvas, unsigned alpha,
               const PixelRect& rect, const Canvas& canvas);

}  // namespace mirakosu::desktop
