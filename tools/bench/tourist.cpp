/*
 * Drives the real game one frame at a time and records what each frame costs. Taps, screen changes
 * and waiting all go through frame, which applies the input, ticks the rules, plays the sounds,
 * draws and then sleeps until the next frame is due. The times pile up until takeFrames hands them
 * over.
 */
#include "bench/tourist.h"

#include <array>
#include <thread>
#include <utility>

#include "bench/report.h"
#include "platform/desktop/device/locations.h"
#include "platform/scene/probe.h"

namespace mirakosu::bench {

Tourist::Tourist() : window_(desktop::assetsFolder(), false), audio_(desktop::assetsFolder()) {
    // Sounds are decoded and mixed also on a machine that has nothing to play them on.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    audio_.open();
}

void Tourist::tap(std::string_view path) {
    window_.noteTouch();
    // The point is found while the lambda is built, before the clock of the frame starts, so the
    // search is not timed.
    frame([this, point = veteran_.player.pointOn(path)] { veteran_.player.touch(point); });
}

void Tourist::goTo(Screen screen) {
    window_.noteTouch();
    frame([&] { game().goTo(screen); });
}

void Tourist::watch(double seconds) {
    // A part of a tick rounds up to a whole frame.
    for (int tick = 0; tick < seconds * scene::ticksPerSecond; ++tick) frame();
}

void Tourist::watchUntil(const std::function<bool()>& condition) {
    constexpr double longestWait = 120;
    // The condition is tested before the first frame, so there may be none. The limit is in real
    // seconds, not ticks.
    for (const Clock::time_point start = Clock::now(); !condition(); frame()) {
        if (secondsSince(start) > longestWait) throw std::runtime_error("the tour is stuck");
    }
}

void Tourist::watchUntilShown(std::string_view path) {
    watchUntil([&] {
        const Clip* clip = scene::locate(game().scene.root, path);
        return clip != nullptr && scene::isShown(*clip);
    });
}

std::vector<double> Tourist::takeFrames() {
    return std::exchange(frames_, {});
}

void Tourist::frame(const std::function<void()>& input) {
    const Clock::time_point start = Clock::now();
    SDL_PumpEvents();
    input();
    veteran_.player.tick();
    playSounds();
    window_.draw(std::array{&std::as_const(game().scene.root)});
    // Taken before the sleep, so that the pause between frames does not count.
    frames_.push_back(millisecondsSince(start));
    std::this_thread::sleep_until(pacer_.next(start));
}

// The player only takes note of them.
void Tourist::playSounds() {
    for (const auto& [name, arguments] : veteran_.player.recorder.takeCalls()) {
        if (name == "stop") audio_.stopMusic();
        if (name != "play") continue;

        // Arguments go by position: the sound's name first, then whether it loops.
        const auto& sound = std::get<std::string>(arguments.at(0).second);
        if (const bool loops = std::get<bool>(arguments.at(1).second); loops) {
            audio_.playMusic(sound, 1);
        } else {
            audio_.playOnce(sound);
        }
    }
}

}  // namespace mirakosu::bench
