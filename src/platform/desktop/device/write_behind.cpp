/*
 * A single slot stands between the callers and the writer thread: `write` fills it and returns,
 * while `work` empties it and calls the device with the mutex released. Counts kept under that
 * mutex let `read` and `settle` wait for the latest record, and an outcome goes back by way of
 * `finished_`.
 */
#include "platform/desktop/device/write_behind.h"

#include <utility>

namespace mirakosu::desktop {

WriteBehind::WriteBehind(Storage& device, std::chrono::milliseconds retryPause)
    : device_(device),
      retryPause_(retryPause),
      writer_([this](const std::stop_token& stop) { work(stop); }) {}

WriteBehind::~WriteBehind() {
    writer_.request_stop();
    writer_.join();
}

Storage::Reading WriteBehind::read() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return caughtUp(); });
    // The lock is still held, so the writer cannot take up another record while the device is
    // read.
    return device_.read();
}

Storage::Outcome WriteBehind::write(const Record& record) {
    const std::scoped_lock lock(mutex_);
    waiting_ = record;
    ++given_;
    changed_.notify_all();
    const bool refused = finished_ != Outcome::Taken;
    const bool telling = refused && !refusalTold_;
    refusalTold_ = refusalTold_ || refused;
    return telling ? finished_ : Outcome::Taken;
}

bool WriteBehind::settle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return caughtUp(); });
    return finished_ == Outcome::Taken;
}

// A record that is waiting when the game ends is still tried, and a refused one once more.
void WriteBehind::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return waiting_.has_value(); })) {
        Record record = std::move(*std::exchange(waiting_, std::nullopt));
        // Read under the same lock as the record: a write during the unlocked stretch raises
        // `given_` past it, so `caughtUp` stays false.
        const long count = given_;
        writing_ = true;
        lock.unlock();
        const Outcome outcome = tryWriting(record);
        lock.lock();
        writing_ = false;
        tried_ = count;
        finished_ = outcome;
        const bool written = outcome == Outcome::Taken;
        refusalTold_ = refusalTold_ && !written;
        changed_.notify_all();
        // A record refused after a stop is not put back, so an empty slot ends the loop.
        if (written || waiting_ || stop.stop_requested()) continue;

        waiting_ = std::move(record);
        changed_.wait_for(lock, stop, retryPause_, [&] { return given_ != count; });
    }
}

Storage::Outcome WriteBehind::tryWriting(const Record& record) {
    try {
        return device_.write(record);
    } catch (...) {
        return Outcome::Refused;
    }
}

}  // namespace mirakosu::desktop
