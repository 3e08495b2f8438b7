/*
 * Plays music and short sounds through functions looked up at run time in the `Mixer` table. Both
 * play calls go through `open`, which reopens a device that `rest` has closed. Music is loaded on
 * the calling thread; a short sound not yet known joins a queue that `decode` works through on its
 * own thread, keeping each result and playing it. `mutex_` guards the queue and the decoded
 * sounds, while `loading_` lets one file load at a time.
 */
#include "platform/desktop/mixer_audio.h"

#include <iostream>
#include <optional>

#include "platform/desktop/device/shared_library.h"
#include "platform/desktop/sdl.h"

namespace mirakosu::desktop {

// The sound library brings a score of others along, which would hold up the first frame before any
// sound is due. So it is loaded when the device is first opened.
struct Mixer {
    decltype(&Mix_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_GroupAvailable) groupAvailable = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_LoadMUS) loadMusic = nullptr;
    decltype(&Mix_FreeMusic) freeMusic = nullptr;
    decltype(&Mix_VolumeMusic) volumeMusic = nullptr;
    decltype(&Mix_PlayMusic) playMusic = nullptr;
    decltype(&Mix_LoadWAV) loadChunk = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;

    // Null if the library or one of its functions is missing, which is said once. It stays
    // loaded, as it would if linked.
    static const Mixer* load() {
        // The static runs this once, so later calls get the same table, or null, without looking
        // again.
        static const std::optional<Mixer> loaded = []() -> std::optional<Mixer> {
            SharedLibrary library("libSDL2_mixer-2.0.so.0", RTLD_LAZY);
            Mixer mixer;
            library.find(mixer.openAudioDevice, "Mix_OpenAudioDevice");
            library.find(mixer.closeAudio, "Mix_CloseAudio");
            library.find(mixer.quit, "Mix_Quit");
            library.find(mixer.groupAvailable, "Mix_GroupAvailable");
            library.find(mixer.allocateChannels, "Mix_AllocateChannels");
            library.find(mixer.playing, "Mix_Playing");
            library.find(mixer.loadMusic, "Mix_LoadMUS");
            library.find(mixer.freeMusic, "Mix_FreeMusic");
            library.find(mixer.volumeMusic, "Mix_VolumeMusic");
            library.find(mixer.playMusic, "Mix_PlayMusic");
            library.find(mixer.loadChunk, "Mix_LoadWAV");
            library.find(mixer.freeChunk, "Mix_FreeChunk");
            library.find(mixer.playChannel, "Mix_PlayChannel");
            if (library.complete()) return mixer;
            std::clog << "mirakosu: playing without sound: " << library.missing() << '\n';
            return std::nullopt;
        }();
        return loaded ? &*loaded : nullptr;
    }
};

namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferFrames = 1024;
constexpr int forever = -1;
constexpr int anyChannel = -1;

// Adds a channel when all are busy, so that no sound is dropped or cut off.
int freeChannel(const Mixer& mixer) {
    const int idle = mixer.groupAvailable(anyChannel);
    // Asking for -1 channels only returns the count: with 8 channels, all busy, 9 are asked for
    // and the new one is number 8, as they count from zero.
    return idle >= 0 ? idle : mixer.allocateChannels(mixer.allocateChannels(anyChannel) + 1) - 1;
}

}  // namespace

void MixerAudio::Release::operator()(Mix_Music* music) const {
    mixer->freeMusic(music);
}

void MixerAudio::Release::operator()(Mix_Chunk* chunk) const {
    mixer->freeChunk(chunk);
}

MixerAudio::MixerAudio(const std::filesystem::path& assets) : folder_(assets / "sounds") {}

MixerAudio::~MixerAudio() {
    if (mixer_ == nullptr) return;
    // Joined by hand, since the member's own destructor would end the thread only after this body
    // had cleared the sounds that it uses.
    if (decoder_.joinable()) {
        decoder_.request_stop();
        decoder_.join();
    }
    // The deleters call into the library, so they must run before it is shut down.
    music_.reset();
    decoded_.clear();
    if (device_ == Device::Open) mixer_->closeAudio();
    mixer_->quit();
}

bool MixerAudio::open() {
    if (device_ == Device::Closed) {
        if (mixer_ == nullptr) mixer_ = Mixer::load();
        // The final 0 allows no change of format, so sounds decoded before a rest still fit the
        // device when it is opened again.
        const bool opened =
            mixer_ != nullptr && mixer_->openAudioDevice(sampleRate, AUDIO_S16SYS, stereo,
                                                         bufferFrames, nullptr, 0) == 0;
        // Only a closed device is tried, so after a failure `Absent` stays and later sounds do not
        // try again.
        device_ = opened ? Device::Open : Device::Absent;
        if (!opened) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return device_ == Device::Open;
}

// Pausing is not enough: SDL goes on feeding the device silence, and looking for new devices.
bool MixerAudio::rest() {
    if (device_ != Device::Open) return true;
    const std::scoped_lock lock(mutex_);
    // A sound stays in the queue until it is decoded, so the device is not closed during a decode.
    if (music_ || !waiting_.empty() || mixer_->playing(anyChannel) > 0) return false;

    mixer_->closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = Device::Closed;
    return true;
}

void MixerAudio::playMusic(std::string_view sound, double volume) {
    if (!open()) return;
    {
        const std::scoped_lock lock(loading_);
        // This sets the deleter too, whose mixer is null until the first music is loaded.
        music_ = {mixer_->loadMusic(fileOf(sound).c_str()), {mixer_}};
    }
    // A volume of 0.5 gives 64 of 128, and fractions are cut off. It is set first, so that the
    // music starts at it.
    mixer_->volumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
    if (music_) mixer_->playMusic(music_.get(), forever);
}

void MixerAudio::stopMusic() {
    // Freeing the music also halts it, and the empty pointer no longer keeps `rest` from closing
    // the device.
    music_.reset();
}

void MixerAudio::playOnce(std::string_view sound) {
    if (!open()) return;
    const std::scoped_lock lock(mutex_);
    if (const auto known = decoded_.find(sound); known != decoded_.end()) {
        // A null entry marks a sound that failed to decode, so it is not queued again.
        if (known->second) play(*known->second);
        return;
    }
    if (!decoder_.joinable())
        decoder_ = std::jthread([this](const std::stop_token& stop) { decode(stop); });
    waiting_.emplace_back(sound);
    wake_.notify_one();
}

void MixerAudio::play(Mix_Chunk& chunk) {
    mixer_->playChannel(freeChannel(*mixer_), &chunk, 0);
}

// A sound that cannot be decoded is remembered as such, and stays silent.
void MixerAudio::decode(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // With sounds still waiting the wait returns true even after a stop, so the stop is tested as
    // well and the rest of the queue is dropped.
    while (wake_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
        const std::string sound = waiting_.front();
        // A sound asked for twice before it was ready is queued twice, but decoded once and played
        // twice.
        if (!decoded_.contains(sound)) {
            // Released while the file is decoded, so that `playOnce` and `rest` need not wait for
            // it.
            lock.unlock();
            Chunk chunk(nullptr, Release{mixer_});
            {
                const std::scoped_lock loading(loading_);
                chunk.reset(mixer_->loadChunk(fileOf(sound).c_str()));
            }
            lock.lock();
            decoded_.try_emplace(sound, std::move(chunk));
        }
        waiting_.pop_front();
        if (const Chunk& chunk = decoded_.at(sound)) play(*chunk);
    }
}

std::filesystem::path MixerAudio::fileOf(std::string_view sound) const {
    return folder_ / (std::string(sound) + ".ogg");
}

}  // namespace mirakosu::desktop
