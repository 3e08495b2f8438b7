/*
 * Builds pixel sets from rectangles with pixman, in place or by intersecting two into a third, and
 * lists them as rectangles again.
 */
#include "platform/desktop/render/region.h"

#include <span>

namespace mirakosu::desktop {

Region::Region(const PixelRect& rect) : Region() {
    *this += rect;
}

Region& Region::operator+=(const PixelRect& rect) {
    // Pixman takes width and height as unsigned, so a negative one would count as huge.
    if (rect.empty()) return *this;
    pixman_region32_union_rect(&region_, &region_, rect.x, rect.y, rect.w, rect.h);
    return *this;
}

Region& Region::operator-=(const Region& other) {
    pixman_region32_subtract(&region_, &region_, &other.region_);
    return *this;
}

Region Region::operator&(const Region& other) const {
    Region shared;
    pixman_region32_intersect(&shared.region_, &region_, &other.region_);
    return shared;
}

std::vector<PixelRect> Region::rects() const {
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&region_, &count);
    std::vector<PixelRect> rects;
    rects.reserve(count);
    for (const pixman_box32_t& box : std::span(boxes, count)) {
        // x2 and y2 lie just past the box: from 2 to 5 is a width of 3.
        rects.push_back({box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1});
    }
    return rects;
}

}  // namespace mirakosu::desktop
