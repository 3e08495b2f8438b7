#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/scene/geometry.h"

namespace mirakosu::desktop {

// Someone else's XRGB8888 pixels. The pitch is in bytes.
struct Canvas {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;

    bool operator==(const Canvas&) const = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    // The rectangle whose edges are nearest to those of `rect`.
    static PixelRect nearest(const scene::Rect& rect);
    // The smallest one that holds `rect`.
    static PixelRect covering(const scene::Rect& rect);

    [[nodiscard]] int right() const { return x + w; }
    [[nodiscard]] int bottom() const { return y + h; }
    [[nodiscard]] bool empty() const { return w <= 0 || h <= 0; }
    [[nodiscard]] PixelRect moved(int byX, int byY) const { return {x + byX, y + byY, w, h}; }
    [[nodiscard]] PixelRect intersected(const PixelRect& other) const;
    [[nodiscard]] scene::Rect exact() const { return {1.0 * x, 1.0 * y, 1.0 * w, 1.0 * h}; }

    bool operator==(const PixelRect&) const = default;
};

// Where the scene stands in a canvas of that size: whole, centred and as large as it can be.
PixelRect viewport(int width, int height);

// The point of the scene under a pixel of such a canvas. The bars lie outside the scene.
scene::Point toScene(int width, int height, scene::Point pixel);

// Throws std::runtime_error if the file cannot be written.
void savePng(const Canvas& canvas, const std::filesystem::path& file);

}  // namespace mirakosu::desktop
