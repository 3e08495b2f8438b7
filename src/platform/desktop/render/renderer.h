#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "platform/desktop/render/canvas.h"
#include "platform/scene/clip.h"

namespace mirakosu::desktop {

// Draws scenes without a graphics card, repainting only what has changed since the last frame.
class Renderer {
public:
    enum class Loading {
        Background,  // for play: pictures appear when ready, and sharpen once they stand still
        Blocking,    // for screenshots: each frame is complete and depends on the scene alone
    };

    // Throws std::runtime_error if a font is missing.
    Renderer(std::filesystem::path assets, Loading loading);
    ~Renderer();

    // Brings the canvas up to date with the roots, back to front, and returns what changed.
    // Throws std::runtime_error if a picture is missing or damaged.
    std::vector<PixelRect> draw(std::span<const scene::Clip* const> roots, const Canvas& canvas);

    // The next draw may wait a moment for new pictures, as the first does for a shorter one. The
    // answer to a touch should come whole, but nothing should hold up an animation.
    void bePatient();

    // The canvas's content was lost: the next draw paints it all.
    void invalidate();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// Has the heap serve the renderer's threads as they paint best. It holds for the whole process, and
// the heap may be set only while no other thread runs: so once, first thing in main.
void shareOneHeap();

}  // namespace mirakosu::desktop
