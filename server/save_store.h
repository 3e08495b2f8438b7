#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

#include "data/transfer.h"
#include "server/database.h"

namespace mirakosu {

// The uploaded copies, by account number. Any thread may call. A failing database throws.
class SaveStore {
public:
    explicit SaveStore(const std::filesystem::path& file);

    // True once the copy is on disk, or already was. False if another copy has the number.
    [[nodiscard]] bool keep(const Upload& upload);

    [[nodiscard]] std::optional<TransferFieldSet> find(Int account);

private:
    struct Pending;

    void commitWaiting(std::unique_lock<std::mutex>& lock);
    void commit(const std::vector<Pending*>& batch) noexcept;
    bool insert(const Pending& pending);

    Database writer_;
    Statement insert_;
    Statement selectTaken_;
    std::mutex writeMutex_;
    std::condition_variable committed_;
    std::vector<Pending*> waiting_;
    bool committing_ = false;

    // Restores have their own connection, so they never wait for the disk to take an upload.
    Database reader_;
    Statement select_;
    std::mutex readMutex_;
};

}  // namespace mirakosu
