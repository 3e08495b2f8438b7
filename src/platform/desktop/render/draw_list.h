#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "platform/desktop/render/raster.h"
#include "platform/scene/clip.h"

namespace mirakosu::desktop {

// What the size of a clip has been doing over the last few frames.
enum class Sizing { Still, Swaying, Changing };

// A mask with round corners, on the canvas.
struct Window {
    PixelRect area;
    double radius = 0;

    bool operator==(const Window&) const = default;
};

// A clip whose look shows, with all that it inherits.
struct Item {
    const scene::Clip* clip = nullptr;
    scene::Transform toCanvas;
    double alpha = 1;
    PixelRect within;
    std::vector<Window> windows;
    Sizing sizing = Sizing::Still;
};

// Flattens trees of clips, frame after frame.
class DrawList {
public:
    // Back to front. The items last until the next call.
    const std::vector<Item>& flatten(std::span<const scene::Clip* const> roots,
                                     const PixelRect& view);

    // Everything in the next frame counts as still.
    void forgetMotion() { histories_.clear(); }

private:
    static constexpr int framesToSettle = 4;

    struct History {
        Size scale;
        Size anchor;  // a recent scale, from which it has not strayed far
        int framesStill = framesToSettle;
        int framesNear = framesToSettle;
    };

    void visit(const scene::Clip& clip, Item item, History history);
    [[nodiscard]] History follow(const scene::Clip& clip, Size scale, History ofParent) const;

    std::vector<Item> items_;
    std::unordered_map<const scene::Clip*, History> histories_;
    std::unordered_map<const scene::Clip*, History> earlier_;
};

// How many pixels a map makes of one unit along each of its own axes.
Size scaleOf(const scene::Transform& transform);

}  // namespace mirakosu::desktop
