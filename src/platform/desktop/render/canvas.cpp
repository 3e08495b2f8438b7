/*
 * Turns exact rectangles into whole pixels, and maps between a canvas and the scene centred in it.
 * Edges are rounded rather than sizes, so rectangles that share an edge still meet.
 */
#include "platform/desktop/render/canvas.h"

#include <algorithm>
#include <cmath>

namespace mirakosu::desktop {
namespace {

PixelRect between(double left, double top, double right, double bottom) {
    constexpr double farAway = 1 << 24;
    // Casting a double beyond int's range is undefined, so edges stop at 2^24 either way, which
    // also keeps their differences within int. NaN becomes the lower limit.
    const auto whole = [=](double edge) {
        return static_cast<int>(std::fmin(std::fmax(edge, -farAway), farAway));
    };
    return {whole(left), whole(top), whole(right) - whole(left), whole(bottom) - whole(top)};
}

}  // namespace

PixelRect PixelRect::nearest(const scene::Rect& rect) {
    // Halves go up even below zero, so -0.5 gives 0 where std::round gives -1.
    const auto round = [](double edge) { return std::floor(edge + 0.5); };
    return between(round(rect.x), round(rect.y), round(rect.right()), round(rect.bottom()));
}

PixelRect PixelRect::covering(const scene::Rect& rect) {
    return between(std::floor(rect.x), std::floor(rect.y), std::ceil(rect.right()),
                   std::ceil(rect.bottom()));
}

PixelRect PixelRect::intersected(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const PixelRect shared{left, top, std::min(right(), other.right()) - left,
                           std::min(bottom(), other.bottom()) - top};
    // Rectangles that merely touch, or lie apart, all give the same zero rectangle.
    return shared.empty() ? PixelRect{} : shared;
}

PixelRect viewport(int width, int height) {
    const double scale = std::min(width / scene::wholeScene.w, height / scene::wholeScene.h);
    // At least one pixel, since toScene divides by this size.
    const int w = std::max(1, static_cast<int>(std::lround(scene::wholeScene.w * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(scene::wholeScene.h * scale)));
    return {(width - w) / 2, (height - h) / 2, w, h};
}

scene::Point toScene(int width, int height, scene::Point pixel) {
    const PixelRect view = viewport(width, height);
    return {(pixel.x - view.x) * scene::wholeScene.w / view.w,
            (pixel.y - view.y) * scene::wholeScene.h / view.h};
}

}  // namespace mirakosu::desktop
