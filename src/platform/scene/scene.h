#pragma once

#include <functional>
#include <vector>

#include "platform/scene/clip.h"
#include "platform/scene/registry.h"

namespace mirakosu::scene {

constexpr int ticksPerSecond = 30;

// A tree of clips, the per-frame functions that drive it, and the touches that reach it.
class Scene {
public:
    Clip root;
    Registry loops;
    // Hears of every press, wherever it lands.
    std::function<void(Point)> onAnyPress;

    // Runs the per-frame functions, then moves each playing clip on by one view. A clip that was
    // sent to a view during the tick stays there until the next.
    void tick();

    void press(Point point);
    void release(Point point);
    // Ends the touch in progress with no effect, as when the app leaves the front.
    void cancelTouch();

    // The clip that would take a touch there, if any.
    [[nodiscard]] Clip* clipAt(Point point);

private:
    void collectPlaying(Clip& clip);
    [[nodiscard]] bool holds(const Clip& clip) const;
    static void letGo(Clip& clip);
    void destroyDropped();

    std::vector<Clip*> playing_;
};

}  // namespace mirakosu::scene
