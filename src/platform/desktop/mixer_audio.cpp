#include "platform/desktop/mixer_audio.h"

namespace mirakosu::desktop {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferFrames = 1024;
constexpr int forever = -1;
constexpr int anyChannel = -1;

// Adds a channel when all are busy, so that no sound is dropped or cut off.
int freeChannel() {
    const int idle = Mix_GroupAvailable(anyChannel);
    return idle >= 0 ? idle : Mix_AllocateChannels(Mix_AllocateChannels(anyChannel) + 1) - 1;
}

}  // namespace

MixerAudio::MixerAudio(const std::filesystem::path& assets) : folder_(assets / "sounds") {}

MixerAudio::~MixerAudio() {
    music_.reset();
    decoded_.clear();
    if (device_ == Device::Open) Mix_CloseAudio();
    Mix_Quit();
}

bool MixerAudio::open() {
    if (device_ == Device::Closed) {
        const bool opened =
            Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, stereo, bufferFrames, nullptr, 0) == 0;
        device_ = opened ? Device::Open : Device::Absent;
        if (!opened) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return device_ == Device::Open;
}

// Pausing is not enough: SDL goes on feeding the device silence, and looking for new devices.
bool MixerAudio::rest() {
    if (device_ != Device::Open) return true;
    if (music_ || Mix_Playing(anyChannel) > 0) return false;

    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = Device::Closed;
    return true;
}

void MixerAudio::playMusic(std::string_view sound, double volume) {
    if (!open()) return;
    music_.reset(Mix_LoadMUS(fileOf(sound).c_str()));
    Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
    if (music_) Mix_PlayMusic(music_.get(), forever);
}

void MixerAudio::stopMusic() {
    music_.reset();
}

void MixerAudio::playOnce(std::string_view sound) {
    if (!open()) return;
    auto& chunk = decoded_[std::string(sound)];
    if (!chunk) chunk.reset(Mix_LoadWAV(fileOf(sound).c_str()));
    if (chunk) Mix_PlayChannel(freeChannel(), chunk.get(), 0);
}

std::filesystem::path MixerAudio::fileOf(std::string_view sound) const {
    return folder_ / (std::string(sound) + ".ogg");
}

}  // namespace mirakosu::desktop
