#pragma once

#include <string_view>

namespace mirakosu {

// Sound playback. Sounds go by their asset names; volumes run from 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    // Starts a track from its beginning on the one music channel, and loops it.
    virtual void playMusic(std::string_view sound, double volume) = 0;
    virtual void stopMusic() = 0;

    // Plays a sound once, to its end, over whatever else is playing.
    virtual void playOnce(std::string_view sound) = 0;
};

}  // namespace mirakosu
