#pragma once

#include <filesystem>

#include "platform/desktop/device/record_file.h"

namespace mirakosu::desktop {

// The player's progress, in a data folder that this game has to itself for as long as it runs.
class SaveFile : public RecordFile {
public:
    // Creates the folder. Throws if it is unusable or another game is using it. A folder that
    // cannot be locked at all is used all the same, and that is told.
    SaveFile(const std::filesystem::path& dataDir, const Keys& keys,
             std::unique_ptr<Disk> disk = std::make_unique<Disk>());
    ~SaveFile() override;

    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

private:
    int lock_;
};

}  // namespace mirakosu::desktop
