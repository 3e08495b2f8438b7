#pragma once

#include <filesystem>

#include "platform/desktop/device/curl_http.h"
#include "platform/desktop/dispatcher.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/window.h"
#include "platform/services.h"

namespace mirakosu::desktop {

// Runs the game in a window: feeds it ticks, touches and lifecycle events, and draws it.
class Host : public Process {
public:
    // Throws if there is no display.
    Host(const std::filesystem::path& assets, bool fullscreen);

    Audio& audio() { return audio_; }
    Http& http() { return http_; }

    // Returns when the window is closed, on SIGINT or SIGTERM, or after `exit`.
    void run(Dispatcher& dispatcher);

    void exit() override { running_ = false; }
    void trace(const std::string& line) override;

private:
    void draw(const Dispatcher& dispatcher);
    void handlePending(Dispatcher& dispatcher);
    void sleepInBackground(Dispatcher& dispatcher);
    void handle(const SDL_Event& event, Dispatcher& dispatcher);
    void handleButton(const SDL_MouseButtonEvent& event, Dispatcher& dispatcher);
    void handleWindow(const SDL_WindowEvent& event, Dispatcher& dispatcher);

    std::filesystem::path assets_;
    Window window_;
    MixerAudio audio_;
    CurlHttp http_;
    bool running_ = true;
    // With no window manager the focus may never come, so only losing it counts.
    bool focusLost_ = false;
    bool minimised_ = false;
};

}  // namespace mirakosu::desktop
