#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <SDL_mixer.h>

#include "platform/audio.h"
#include "platform/desktop/sdl.h"

namespace mirakosu::desktop {

// Streams the music, and decodes each other sound the first time that it is played. The device is
// opened by the first sound; without one, all is silent.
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

    [[nodiscard]] std::filesystem::path fileOf(std::string_view sound) const;

    std::filesystem::path folder_;
    Device device_ = Device::Closed;
    Owned<Mix_Music, Mix_FreeMusic> music_;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> decoded_;
};

}  // namespace mirakosu::desktop
