/*
 * Ties a pixman region to an object's lifetime, so that pixel sets are joined, cut and intersected
 * without manual cleanup.
 */
#pragma once

#include <vector>

#include <pixman.h>

#include "platform/desktop/render/canvas.h"

namespace mirakosu::desktop {

// Any set of pixels.
class Region {
public:
    Region() { pixman_region32_init(&region_); }
    explicit Region(const PixelRect& rect);
    // Pixman's copy needs an initialised target, hence the default constructor first; copying the
    // bare struct could leave two objects freeing one list of boxes.
    Region(const Region& other) : Region() { pixman_region32_copy(&region_, &other.region_); }
    Region& operator=(const Region&) = delete;
    ~Region() { pixman_region32_fini(&region_); }

    Region& operator+=(const PixelRect& rect);
    Region& operator-=(const Region& other);
    Region operator&(const Region& other) const;

    [[nodiscard]] bool empty() const { return pixman_region32_not_empty(&region_) == 0; }
    // Rectangles that make it up and do not overlap.
    [[nodiscard]] std::vector<PixelRect> rects() const;

private:
    pixman_region32_t region_{};
};

}  // namespace mirakosu::desktop
