/*
 * Rectangle and affine-map arithmetic. Rectangles are combined by their four edges and then turned
 * back into a corner and a size, while a map carries a point forward with apply and back with
 * undo. In a product of maps the outer one stands on the left.
 */
#include "platform/scene/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mirakosu::scene {
namespace {

Rect spanning(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
}

}  // namespace

Rect Rect::intersected(const Rect& other) const {
    // Rectangles that do not meet give a zero or negative size, which empty() reports: x from 0 to
    // 10 against 20 to 30 gives left 20, right 10 and width -10.
    return spanning(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                    std::min(bottom(), other.bottom()));
}

Rect Rect::united(const Rect& other) const {
    // An empty rectangle adds nothing, not even its position, so a default one does not stretch
    // the union to the origin.
    if (other.empty()) return *this;
    if (empty()) return other;
    return spanning(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                    std::max(bottom(), other.bottom()));
}

Transform Transform::placing(Point position, double scaleX, double scaleY, double degrees) {
    if (degrees == 0) return {scaleX, 0, 0, scaleY, position.x, position.y};

    const double radians = degrees * std::numbers::pi / 180;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    // With y growing downward this turns clockwise: at 90 degrees and scale 1, (1, 0) goes to (0,
    // 1).
    return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, position.x, position.y};
}

Point Transform::apply(Point point) const {
    return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
}

Rect Transform::apply(const Rect& rect) const {
    return Rect::around(apply(rect.centre()), std::abs(a) * rect.w + std::abs(c) * rect.h,
                        std::abs(b) * rect.w + std::abs(d) * rect.h);
}

Point Transform::undo(Point point) const {
    // A scale of 0 makes this 0, and the division below then gives infinities or NaN, which no
    // finite rectangle contains.
    const double determinant = a * d - b * c;
    const double x = point.x - tx;
    const double y = point.y - ty;
    return {(d * x - c * y) / determinant, (a * y - b * x) / determinant};
}

Transform Transform::operator*(const Transform& inner) const {
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

}  // namespace mirakosu::scene
