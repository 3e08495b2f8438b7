#pragma once

#include <cstdint>
#include <vector>

#include "platform/desktop/render/raster.h"
#include "platform/desktop/render/typeface.h"

namespace mirakosu::desktop {

// The ink that letters drawn large leave on each pixel of a rectangle, once they are averaged down.
class Sheet {
public:
    explicit Sheet(const PixelRect& bounds)
        : bounds_(bounds), ink_(static_cast<std::size_t>(bounds.w) * bounds.h) {}

    // Lays the stencil down with its (0, 0) at `origin`, in the coordinates of the sheet's bounds,
    // each of its pixels `shrink` of one of the sheet each way, `shrink` above 0 and at most 1. A
    // pixel of the stencil that begins on the last row or column, or off the sheet, is left out.
    void stamp(const Stencil& stencil, scene::Point origin, Size shrink);

    // The ink on each pixel, row by row, from 0 to `full`.
    [[nodiscard]] std::vector<std::uint8_t> shades() const;

private:
    // The pixel on which a smaller one begins, and the shares of it and of the next that it covers.
    struct Landing {
        int pixel;
        float first;
        float second;
    };
    static Landing landing(double start, double length);

    PixelRect bounds_;
    std::vector<float> ink_;
    std::vector<Landing> columns_;
    std::vector<float> across_;
};

}  // namespace mirakosu::desktop
