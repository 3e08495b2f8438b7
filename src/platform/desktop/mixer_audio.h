#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <SDL_mixer.h>

#include "platform/audio.h"

namespace mirakosu::desktop {

struct Mixer;

// Streams the music, and decodes each other sound the first time that it is played, on a thread of
// its own, and plays it as soon as it is decoded. The device is opened by the first sound; without
// one all is silent, and without the sound library too, which is said once.
class MixerAudio : public Audio {
public:
    explicit MixerAudio(const std::filesystem::path& assets);
    ~MixerAudio() override;

    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // Opens the device ahead of need, and tells whether there is one.
    bool open();
    // Closes the device until the next sound, unless one is still playing. Tells whether it rests.
    bool rest();

    void playMusic(std::string_view sound, double volume) override;
    void stopMusic() override;
    void playOnce(std::string_view sound) override;

private:
    enum class Device { Closed, Open, Absent };

    // Frees what the sound library made.
    struct Release {
        const Mixer* mixer;
        void operator()(Mix_Music* music) const;
        void operator()(Mix_Chunk* chunk) const;
    };

    using Chunk = std::unique_ptr<Mix_Chunk, Release>;

    [[nodiscard]] std::filesystem::path fileOf(std::string_view sound) const;
    // With the lock held.
    void play(Mix_Chunk& chunk);
    void decode(const std::stop_token& stop);

    std::filesystem::path folder_;
    const Mixer* mixer_ = nullptr;  // loaded with the device
    Device device_ = Device::Closed;
    std::unique_ptr<Mix_Music, Release> music_{nullptr, {}};

    std::mutex loading_;  // the library's loaders take turns
    std::mutex mutex_;    // over the channels and all below
    std::condition_variable_any wake_;
    std::map<std::string, Chunk, std::less<>> decoded_;
    std::deque<std::string> waiting_;  // to be decoded, then played; one for each time asked
    std::jthread decoder_;             // last, so that it ends before the rest
};

}  // namespace mirakosu::desktop
