#pragma once

#include <memory>
#include <span>

#include <SDL.h>

#include "platform/desktop/render/canvas.h"

namespace mirakosu::desktop {

// A way to get painted pixels into a window.
class Presenter {
public:
    virtual ~Presenter() = default;

    // One pixel for each of the window's. It keeps its content until the window is resized.
    virtual Canvas canvas() = 0;
    virtual void present(std::span<const SDL_Rect> changed) = 0;
};

// Paints into memory shared with an X server on this machine, or null if the display shares none
// with the game.
std::unique_ptr<Presenter> makeSharedMemoryPresenter(SDL_Window& window);

// The cheapest way that this display offers. Throws if there is none.
std::unique_ptr<Presenter> makePresenter(SDL_Window& window);

}  // namespace mirakosu::desktop
