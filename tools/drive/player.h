#pragma once

#include <memory>
#include <stdexcept>

#include "drive/recorder.h"
#include "shell/game.h"

namespace mirakosu::drive {

// Something that the player was asked to do and could not. Nothing has changed.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Plays the real game with no window and no clock, by the names of its clips.
class Player {
public:
    Player(Storage& storage, Http& http, const Settings& settings, std::uint64_t seed);

    Recorder recorder;
    const std::unique_ptr<Game> game;

    // Stops early if the game asks to exit.
    void tick(Int count = 1) const;

    // Touches go through the real hit test, at a point that reaches the clip.
    void press(std::string_view path) const { game->scene.press(pointOn(path)); }
    void release(std::string_view path) const { game->scene.release(pointOn(path)); }
    void tap(std::string_view path) const { touch(pointOn(path)); }
    void touch(scene::Point point) const;

    // Hidden or not, but not absent.
    [[nodiscard]] Clip& clip(std::string_view path) const;
    // A point at which a touch reaches the clip.
    [[nodiscard]] scene::Point pointOn(std::string_view path) const;
};

}  // namespace mirakosu::drive
