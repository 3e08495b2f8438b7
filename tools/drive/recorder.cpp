/*
 * Stands between the game and its device: sounds, scores and the like become entries in calls_,
 * while the save goes on to the given storage.
 */
#include "drive/recorder.h"

#include <utility>

namespace mirakosu::drive {
namespace {

Call playCall(std::string_view sound, bool loop, double volume) {
    return {"play", {{"sound", std::string(sound)}, {"loop", loop}, {"volume", volume}}};
}

}  // namespace

// The platform refers back to this object for all but HTTP, so the recorder must outlive it and
// stay where it is.
Platform Recorder::platform() {
    return {*this, *this, http_, *this, *this, *this, *this, *this};
}

std::vector<Call> Recorder::takeCalls() {
    // Leaves an empty list behind, so a call is handed over once.
    return std::exchange(calls_, {});
}

void Recorder::failAd() const {
    // Until start() has supplied a callback there is nobody to tell.
    if (adFailed_) adFailed_();
}

void Recorder::playMusic(std::string_view sound, double volume) {
    calls_.push_back(playCall(sound, true, volume));
}

void Recorder::playOnce(std::string_view sound) {
    calls_.push_back(playCall(sound, false, 1));
}

Storage::Outcome Recorder::write(const Record& record) {
    // Noted before the storage answers, so a refused write also shows up as a flush.
    calls_.push_back({"flush"});
    return storage_.write(record);
}

void Recorder::submit(const std::string& board, Int score) {
    calls_.push_back({"submit", {{"board", board}, {"score", score}}});
}

void Recorder::unlock(const std::string& achievement) {
    calls_.push_back({"unlock", {{"achievement", achievement}}});
}

void Recorder::showBoard(const std::string& board) {
    calls_.push_back({"show_board", {{"board", board}}});
}

void Recorder::start(const std::string& /*bannerUnit*/, std::function<void()> failed) {
    adFailed_ = std::move(failed);
}

}  // namespace mirakosu::drive
