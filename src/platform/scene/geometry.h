#pragma once

namespace mirakosu::scene {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    static constexpr Rect around(Point centre, double width, double height) {
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    [[nodiscard]] constexpr double right() const { return x + w; }
    [[nodiscard]] constexpr double bottom() const { return y + h; }
    [[nodiscard]] constexpr Point centre() const { return {x + w / 2, y + h / 2}; }
    [[nodiscard]] constexpr bool empty() const { return w <= 0 || h <= 0; }

    [[nodiscard]] constexpr Rect inset(double by) const { return inset(by, by); }
    [[nodiscard]] constexpr Rect inset(double byX, double byY) const {
        return {x + byX, y + byY, w - 2 * byX, h - 2 * byY};
    }
    [[nodiscard]] constexpr Rect moved(double byX, double byY) const {
        return {x + byX, y + byY, w, h};
    }
    // The same size, with its centre on the origin.
    [[nodiscard]] constexpr Rect centred() const { return around({}, w, h); }

    [[nodiscard]] constexpr bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }
    [[nodiscard]] bool overlaps(const Rect& other) const { return !intersected(other).empty(); }
    [[nodiscard]] Rect intersected(const Rect& other) const;
    [[nodiscard]] Rect united(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

// The whole scene, in scene units. A host scales it to its window.
constexpr Rect wholeScene{0, 0, 1280, 720};

// An affine map: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    // Scales, then turns clockwise by `degrees`, then moves to `position`.
    static Transform placing(Point position, double scaleX, double scaleY, double degrees);

    [[nodiscard]] Point apply(Point point) const;
    // The upright rectangle that holds the mapped one.
    [[nodiscard]] Rect apply(const Rect& rect) const;
    // The point that maps to `point`; not finite when the map flattens the plane.
    [[nodiscard]] Point undo(Point point) const;

    // `inner` first, then this.
    Transform operator*(const Transform& inner) const;
    bool operator==(const Transform&) const = default;
};

}  // namespace mirakosu::scene
