#include "platform/desktop/host.h"

#include <array>
#include <iostream>
#include <thread>

#include "platform/desktop/pacer.h"

namespace mirakosu::desktop {

Host::Host(const std::filesystem::path& assets, bool fullscreen)
    : assets_(assets), window_(assets, fullscreen), audio_(assets) {}

void Host::run(Stage& stage) {
    // Whatever can wait comes after the first frame.
    draw(stage);
    window_.setIcon(assets_ / "art/logo/app-icon.webp");
    audio_.open();

    Pacer pacer;
    while (true) {
        handlePending(stage);
        sleepInBackground(stage);
        if (running_) http_.poll();
        if (!running_) return;

        const Pacer::Clock::time_point nextTick = pacer.next(Pacer::Clock::now());
        stage.tick();
        draw(stage);
        std::this_thread::sleep_until(nextTick);
    }
}

void Host::trace(const std::string& line) {
    std::clog << line << '\n';
}

void Host::draw(const Stage& stage) {
    window_.draw(std::array{&stage.gameRoot(), &stage.overlayRoot()});
}

void Host::handlePending(Stage& stage) {
    for (SDL_Event event; running_ && SDL_PollEvent(&event) != 0;) handle(event, stage);
}

// Draws only when the system asks for the window's content again.
void Host::sleepInBackground(Stage& stage) {
    for (SDL_Event event; running_ && !stage.inFront() && SDL_WaitEvent(&event) != 0;) {
        handle(event, stage);
        if (window_.invalid() && !minimised_) draw(stage);
    }
}

// SDL reports a finger as the left button, and both signals as a quit. Keys go nowhere: Escape and
// the menu key are a phone's two hardware keys, which the game swallows, and it uses no other.
void Host::handle(const SDL_Event& event, Stage& stage) {
    switch (event.type) {
        case SDL_QUIT: exit(); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleButton(event.button, stage); break;
        case SDL_WINDOWEVENT: handleWindow(event.window, stage); break;
        default: break;
    }
}

void Host::handleButton(const SDL_MouseButtonEvent& event, Stage& stage) {
    if (event.button != SDL_BUTTON_LEFT) return;

    const scene::Point point = window_.pointAt(event.x, event.y);
    if (event.state == SDL_PRESSED) {
        stage.press(point);
    } else {
        stage.release(point);
    }
}

void Host::handleWindow(const SDL_WindowEvent& event, Stage& stage) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: window_.invalidate(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focusLost_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focusLost_ = minimised_ = false; break;
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
        default: break;
    }
    stage.setInFront(!focusLost_ && !minimised_);
}

}  // namespace mirakosu::desktop
