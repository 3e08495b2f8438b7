#pragma once

#include <optional>

#include "drive/memory_device.h"
#include "drive/player.h"
#include "monkey/journal.h"

namespace mirakosu::monkey {

// The game on a device made of memory. Everything that is done to it goes into the journal first.
class Handset {
public:
    explicit Handset(Journal& journal) : journal_(journal) {}

    void store(const Progress& progress);
    // Starts the app anew on the same storage, as after a crash.
    void launch(std::uint64_t seed);

    [[nodiscard]] Game& game() const { return *player_->game; }
    [[nodiscard]] bool exitRequested() const { return player_->recorder.exitRequested(); }
    [[nodiscard]] Int ticksRun() const { return ticksRun_; }

    void tick(Int count);
    void touch(scene::Point point);
    // These take a control and the point that scene::reach() gave for it.
    void tap(const Clip& control, scene::Point point);
    void press(const Clip& control, scene::Point point);
    void release(const Clip& control, scene::Point point);

    void background();
    void foreground();
    void failAd();
    void refuseWrites(bool refuses);

    [[nodiscard]] bool awaitsReply() const { return !http_.requests.empty(); }
    // Completes the oldest request under way.
    void reply(std::string_view description, const Http::Reply& reply);

private:
    void note(std::string_view command, const Clip& control);

    Journal& journal_;
    drive::MemoryStorage storage_;
    drive::ScriptedHttp http_;
    std::optional<drive::Player> player_;
    Int ticksRun_ = 0;
};

}  // namespace mirakosu::monkey
