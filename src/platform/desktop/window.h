#pragma once

#include <filesystem>
#include <span>

#include "platform/desktop/presenter.h"
#include "platform/desktop/render/renderer.h"
#include "platform/desktop/sdl.h"

namespace mirakosu::desktop {

// The game's window, and the drawing in it.
class Window {
public:
    // Throws if there is no display.
    Window(const std::filesystem::path& assets, bool fullscreen);

    void setIcon(const std::filesystem::path& picture);

    // Shows the roots, back to front.
    void draw(std::span<const scene::Clip* const> roots);
    // The next draw shows the answer to a touch.
    void noteTouch() { renderer_.bePatient(); }
    // The system has lost or resized what the window showed.
    void invalidate() { invalid_ = true; }
    [[nodiscard]] bool invalid() const { return invalid_; }

    // The point of the scene under a position of the pointer.
    [[nodiscard]] scene::Point pointAt(int x, int y) const;

private:
    // SDL's video system, for as long as there is a window.
    struct Display {
        Display();
        ~Display();
    };

    Display display_;
    Renderer renderer_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    std::unique_ptr<Presenter> presenter_;
    bool invalid_ = false;
};

}  // namespace mirakosu::desktop
