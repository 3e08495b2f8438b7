#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "platform/storage.h"

namespace mirakosu::desktop {

// Hands each record to a thread of its own, which writes it to the device, so that a frame never
// waits for the disk. Only the latest record not yet begun is kept: a newer one replaces it. A
// refusal by the device is told by the next write and by `settle`; the caller then writes again.
class WriteBehind : public Storage {
public:
    explicit WriteBehind(Storage& device);
    // Writes what is waiting first.
    ~WriteBehind() override;

    WriteBehind(const WriteBehind&) = delete;
    WriteBehind& operator=(const WriteBehind&) = delete;

    // Reads the device once every write has reached it.
    Reading read() override;
    // Takes the record to be written. False if the last write to finish was refused.
    [[nodiscard]] bool write(const Record& record) override;
    [[nodiscard]] bool settle() override;

private:
    void work(const std::stop_token& stop);
    [[nodiscard]] bool idle() const { return !waiting_ && !writing_; }

    Storage& device_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::optional<Record> waiting_;
    bool writing_ = false;
    bool refused_ = false;
    std::jthread writer_;
};

}  // namespace mirakosu::desktop
