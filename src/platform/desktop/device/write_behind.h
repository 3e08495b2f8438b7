#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "platform/storage.h"

namespace mirakosu::desktop {

// Hands each record to a thread of its own, which writes it to the device, so that a frame never
// waits for the disk. Only the latest record not yet begun is kept: a newer one replaces it. A
// record that the device refuses is tried again after a pause, until it is taken or a newer one
// comes. The refusal, and its reason, is told once by the next write, and by `settle` until a
// record is taken.
class WriteBehind : public Storage {
public:
    explicit WriteBehind(Storage& device,
                         std::chrono::milliseconds retryPause = std::chrono::seconds(1));
    // Tries what is waiting, once more if need be.
    ~WriteBehind() override;

    WriteBehind(const WriteBehind&) = delete;
    WriteBehind& operator=(const WriteBehind&) = delete;

    // Reads the device once every record written has been tried.
    Reading read() override;
    // Takes the record to be written. Answers with the refusal of the last write to finish, if no
    // write has told it yet.
    [[nodiscard]] Outcome write(const Record& record) override;
    [[nodiscard]] bool settle() override;

private:
    void work(const std::stop_token& stop);
    Outcome tryWriting(const Record& record);
    // Whether the latest record has been tried and nothing is being written.
    [[nodiscard]] bool caughtUp() const { return !writing_ && tried_ == given_; }

    Storage& device_;
    std::chrono::milliseconds retryPause_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::optional<Record> waiting_;
    // Records are counted as they are given; `tried_` is the count of the last one tried.
    long given_ = 0;
    long tried_ = 0;
    bool writing_ = false;
    Outcome finished_ = Outcome::Taken;  // how the last write to finish ended
    bool refusalTold_ = false;
    std::jthread writer_;
};

}  // namespace mirakosu::desktop
