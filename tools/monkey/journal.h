#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/storage.h"

namespace mirakosu::monkey {

// What has been done since the last launch, as a script for mirakosu-drive. What that cannot do,
// such as answering a request by hand, is noted behind a "#".
class Journal {
public:
    // A folder, if one is named, is kept up to date with the save that the launch found and the
    // whole script, so that they outlast a crash.
    explicit Journal(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void begin(const Record& save, std::uint64_t seed);
    void note(std::string line);

    [[nodiscard]] std::string lastLines() const;

private:
    std::filesystem::path folder_;
    std::ofstream script_;
    std::deque<std::string> lines_;
};

}  // namespace mirakosu::monkey
