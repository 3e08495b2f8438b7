#pragma once

#include <span>
#include <vector>

#include "platform/desktop/render/draw_list.h"
#include "platform/desktop/render/raster_cache.h"
#include "platform/desktop/render/region.h"

namespace mirakosu::desktop {

// A raster or a flat colour, placed on the canvas. Equal sprites paint equal pixels.
struct Sprite {
    const scene::Clip* clip = nullptr;  // only to tell it from others: it may be gone
    SharedRaster raster;
    Pixel colour = 0;           // if there is no raster
    scene::Transform toCanvas;  // from the raster's frame
    int unfolding = 0;          // how much wider it is than the raster of a folded box
    unsigned alpha = full;
    PixelRect bounds;
    std::vector<Window> windows;

    // Whether each pixel of the raster falls on one of the canvas.
    [[nodiscard]] bool aligned() const;

    bool operator==(const Sprite&) const = default;
};

// The sprites of the items that are in view, in the same order. A clip whose picture is not ready
// goes on showing what it did `before`, if anything.
std::vector<Sprite> spritesOf(std::span<const Item> items, const PixelRect& view,
                              RasterCache& rasters, std::span<const Sprite> before);

// Where one frame may look different from another.
Region difference(std::span<const Sprite> before, std::span<const Sprite> after);

// How many sprites lie beneath the front-most one that has changed since `before` and covers much
// of the view, such as a veil that fades. None, if those beneath are too few to be worth keeping
// painted, or cannot be seen.
std::size_t stillBeneath(std::span<const Sprite> before, std::span<const Sprite> after,
                         const PixelRect& view);

}  // namespace mirakosu::desktop
