#include "platform/desktop/host.h"

#include <array>
#include <iostream>
#include <thread>

#include "platform/desktop/pacer.h"

namespace mirakosu::desktop {

Host::Host(const std::filesystem::path& assets, bool fullscreen)
    : assets_(assets), window_(assets, fullscreen), audio_(assets) {}

void Host::run(Dispatcher& dispatcher) {
    // Whatever can wait comes after the first frame.
    draw(dispatcher);
    window_.setIcon(assets_ / "art/logo/app-icon.webp");
    audio_.open();

    Pacer pacer;
    while (true) {
        handlePending(dispatcher);
        sleepInBackground(dispatcher);
        if (running_) http_.poll();
        if (!running_) return;

        const Pacer::Clock::time_point nextTick = pacer.next(Pacer::Clock::now());
        dispatcher.tick();
        draw(dispatcher);
        std::this_thread::sleep_until(nextTick);
    }
}

void Host::trace(const std::string& line) {
    std::clog << line << '\n';
}

void Host::draw(const Dispatcher& dispatcher) {
    window_.draw(std::array{&dispatcher.gameRoot(), &dispatcher.overlayRoot()});
}

void Host::handlePending(Dispatcher& dispatcher) {
    for (SDL_Event event; running_ && SDL_PollEvent(&event) != 0;) handle(event, dispatcher);
}

// Wakes only to see whether the last effect has died away, and draws only when the system asks for
// the window's content again.
void Host::sleepInBackground(Dispatcher& dispatcher) {
    constexpr int forever = -1;
    constexpr int glanceMilliseconds = 100;
    for (SDL_Event event; running_ && !dispatcher.inFront();) {
        const int wait = audio_.rest() ? forever : glanceMilliseconds;
        if (SDL_WaitEventTimeout(&event, wait) != 0) handle(event, dispatcher);
        if (window_.invalid() && !minimised_) draw(dispatcher);
    }
}

// SDL reports a finger as the left button, and both signals as a quit. Keys go nowhere: Escape and
// the menu key are a phone's two hardware keys, which the game swallows, and it uses no other.
void Host::handle(const SDL_Event& event, Dispatcher& dispatcher) {
    switch (event.type) {
        case SDL_QUIT: exit(); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleButton(event.button, dispatcher); break;
        case SDL_WINDOWEVENT: handleWindow(event.window, dispatcher); break;
        default: break;
    }
}

void Host::handleButton(const SDL_MouseButtonEvent& event, Dispatcher& dispatcher) {
    if (event.button != SDL_BUTTON_LEFT) return;

    window_.noteTouch();
    const scene::Point point = window_.pointAt(event.x, event.y);
    if (event.state == SDL_PRESSED) {
        dispatcher.press(point);
        // Where nothing hands the focus back, a tap wakes the game.
        focusLost_ = minimised_ = false;
        dispatcher.setInFront(true);
    } else {
        dispatcher.release(point);
    }
}

void Host::handleWindow(const SDL_WindowEvent& event, Dispatcher& dispatcher) {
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
    dispatcher.setInFront(!focusLost_ && !minimised_);
}

}  // namespace mirakosu::desktop
