#pragma once

#include <filesystem>

#include "platform/desktop/device/record_file.h"

namespace mirakosu::desktop {

// The player's progress, in a data folder that this game has to itself for as long as it runs.
class SaveFile : public RecordFile {
public:
    // Creates the folder. Throws if it is unusable or another game is using it.
    SaveFile(const std::filesystem::path& dataDir, const Keys& keys);
    ~SaveFile() override;

    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

private:
    int lock_;
};

}  // namespace mirakosu::desktop
