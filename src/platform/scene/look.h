#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/scene/geometry.h"

namespace mirakosu::scene {

// Not premultiplied. The default is no colour at all.
struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static constexpr Colour rgb(std::uint32_t hex) {
        return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
                static_cast<std::uint8_t>(hex), 255};
    }

    [[nodiscard]] constexpr Colour faded(double opacity) const {
        return {r, g, b, static_cast<std::uint8_t>(a * opacity)};
    }

    // This colour, moved `share` of the way to `other`.
    [[nodiscard]] constexpr Colour mixed(Colour other, double share) const {
        const auto mix = [share](int from, int to) {
            return static_cast<std::uint8_t>(from + (to - from) * share);
        };
        return {mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
    }

    bool operator==(const Colour&) const = default;
};

// One colour, or a gradient between two.
struct Fill {
    enum class Direction { Down, Across };

    Colour from;
    Colour to;
    Direction direction = Direction::Down;

    constexpr Fill() = default;
    constexpr Fill(Colour flat) : from(flat), to(flat) {}
    constexpr Fill(Colour start, Colour end, Direction way = Direction::Down)
        : from(start), to(end), direction(way) {}

    bool operator==(const Fill&) const = default;
};

// A baked picture, stretched over `area`. `name` is its path under art/, without the extension;
// an empty name draws nothing.
struct Picture {
    Rect area;
    std::string name;
    // Laid over the picture's own pixels: opaque makes a silhouette or tints white art.
    Colour paint;

    bool operator==(const Picture&) const = default;
};

// A rounded rectangle; a radius of half its height makes a pill. The edge lies inside `area`.
struct Box {
    Rect area;
    double radius = 0;
    Fill fill;
    Fill edge;
    double edgeWidth = 0;

    bool operator==(const Box&) const = default;
};

enum class Weight { Bold, ExtraBold, Black };
enum class Align { Left, Centre, Right };

struct TextStyle {
    double size = 22;
    Weight weight = Weight::ExtraBold;
    Fill fill = Colour::rgb(0xffffff);
    // A stroke 22 % of the size wide behind the letters, repeated 7 % lower as a shadow.
    Colour outline;
    Align align = Align::Centre;
    bool wraps = false;

    bool operator==(const TextStyle&) const = default;
};

// Words, centred vertically in `area` and made smaller if that is what it takes to fit it.
struct Text {
    Rect area;
    std::string words;
    TextStyle style;

    bool operator==(const Text&) const = default;
};

// What a clip draws beneath its children, in its own coordinates.
using Look = std::variant<std::monostate, Picture, Box, Text>;

inline Rect areaOf(const Look& look) {
    if (const auto* picture = std::get_if<Picture>(&look)) return picture->area;
    if (const auto* box = std::get_if<Box>(&look)) return box->area;
    if (const auto* text = std::get_if<Text>(&look)) return text->area;
    return {};
}

// The rounded window through which a clip and its children show, in the clip's own coordinates.
// It scales with the clip but stays upright.
struct Mask {
    Rect area;
    double radius = 0;

    bool operator==(const Mask&) const = default;
};

}  // namespace mirakosu::scene
