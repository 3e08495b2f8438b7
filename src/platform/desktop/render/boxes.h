#pragma once

#include <optional>

#include "platform/desktop/render/raster.h"

namespace mirakosu::desktop {

// The size is in whole pixels. Corners and edge follow the height, so a bar that is scaled
// sideways keeps its round ends.
Raster rasterise(const scene::Box& box, Size size);

// A wide box whose columns are all alike between its ends is drawn folded: its two ends, and this
// many columns between them.
constexpr int foldWidth = 64;

// The width of the box when folded, if that is worth doing at that size.
std::optional<int> foldedWidth(const scene::Box& box, Size size);

}  // namespace mirakosu::desktop
