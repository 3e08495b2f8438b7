#pragma once

#include "platform/desktop/render/raster.h"

namespace mirakosu::desktop {

// The size is in whole pixels. Corners and edge follow the height, so a bar that is scaled
// sideways keeps its round ends.
Raster rasterise(const scene::Box& box, Size size);

}  // namespace mirakosu::desktop
