#include "platform/desktop/device/write_behind.h"

namespace mirakosu::desktop {

WriteBehind::WriteBehind(Storage& device)
    : device_(device), writer_([this](const std::stop_token& stop) { work(stop); }) {}

WriteBehind::~WriteBehind() {
    writer_.request_stop();
    writer_.join();
}

Storage::Reading WriteBehind::read() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return idle(); });
    return device_.read();
}

bool WriteBehind::write(const Record& record) {
    const std::scoped_lock lock(mutex_);
    waiting_ = record;
    changed_.notify_all();
    return !refused_;
}

bool WriteBehind::settle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return idle(); });
    return !refused_;
}

// A record that is waiting when the game ends is still written.
void WriteBehind::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return waiting_.has_value(); })) {
        const Record record = std::move(*std::exchange(waiting_, std::nullopt));
        writing_ = true;
        lock.unlock();
        bool written = false;
        try {
            written = device_.write(record);
        } catch (const std::exception&) {
            written = false;
        }
        lock.lock();
        writing_ = false;
        refused_ = !written;
        changed_.notify_all();
    }
}

}  // namespace mirakosu::desktop
