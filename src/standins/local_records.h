#pragma once

#include <map>
#include <string>

#include "platform/storage.h"

namespace mirakosu::standins {

// Each board's best score and the unlocked achievements, by their identifiers.
class LocalRecords {
public:
    explicit LocalRecords(Storage& storage);

    // 0 until a higher score is submitted.
    [[nodiscard]] Int best(const std::string& board) const;
    [[nodiscard]] bool unlocked(const std::string& achievement) const;

    void submit(const std::string& board, Int score);
    void unlock(const std::string& achievement);

    // Writes what has changed, if anything. After a refusal the next submission tries again.
    void flush();

private:
    void raise(const std::string& key, Int value);

    Storage& storage_;
    std::map<std::string, Int> values_;
    bool changed_ = false;
    bool refused_ = false;
};

}  // namespace mirakosu::standins
