#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <SDL_mixer.h>

#include "platform/audio.h"

namespace mirakosu::desktop {

struct Mixer;

// Streams the music, and decodes each other sound the first time that it is played. The device is
// opened by the first sound; without one, or without the sound library, all is silent.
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

    [[nodiscard]] std::filesystem::path fileOf(std::string_view sound) const;

    std::filesystem::path folder_;
    const Mixer* mixer_ = nullptr;  // loaded with the device
    Device device_ = Device::Closed;
    std::unique_ptr<Mix_Music, Release> music_{nullptr, {}};
    std::map<std::string, std::unique_ptr<Mix_Chunk, Release>> decoded_;
};

}  // namespace mirakosu::desktop
