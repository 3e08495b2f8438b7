#pragma once

#include <functional>
#include <vector>

#include "bench/veteran.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/pacer.h"
#include "platform/desktop/window.h"

namespace mirakosu::bench {

// Plays the game at its real pace, with its real window, sound and save file, and times each frame.
class Tourist {
public:
    Tourist();

    Game& game() { return *veteran_.player.game; }
    GameState& state() { return game().state; }

    // Each of these takes one frame, whose time includes all that the game does in answer.
    void tap(std::string_view path);
    void goTo(Screen screen);

    void watch(double seconds);
    void watchUntil(const std::function<bool()>& condition);
    void watchUntilShown(std::string_view path);

    // The milliseconds of each frame since it was last asked.
    std::vector<double> takeFrames();

private:
    void frame(const std::function<void()>& input = [] {});
    void playSounds();

    Veteran veteran_;
    desktop::Window window_;
    desktop::MixerAudio audio_;
    desktop::Pacer pacer_;
    std::vector<double> frames_;
};

}  // namespace mirakosu::bench
