#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/device/disk.h"
#include "platform/storage.h"

namespace mirakosu::desktop {

// A record in a file that is only ever replaced whole. The previous good copy is kept as
// `<file>.bak`; a damaged file is moved to `<file>.damaged-N` and stays there. A file that is there
// but cannot be read may well be good: reading then throws, and nothing is moved.
class RecordFile : public Storage {
public:
    // The keys that the file's records hold. A record that reads well but holds none of them is
    // none of this file's, and as damaged as one that does not read. With none, any record will do.
    using Keys = std::vector<std::string>;

    explicit RecordFile(std::filesystem::path file, const Keys& keys = {},
                        std::unique_ptr<Disk> disk = std::make_unique<Disk>());

    Reading read() override;
    [[nodiscard]] bool write(const Record& record) override;

private:
    struct Copy {
        bool present = false;
        bool readable = false;
        std::optional<Record> record;  // nothing if damaged
        int error = 0;                 // why it could not be read
    };

    bool retire(const Copy& current);
    Copy inspect(const std::filesystem::path& file);
    [[nodiscard]] bool isOwn(const Record& record) const;
    // Throws if the copy is there but could not be read.
    static void requireReadable(const Copy& copy, const std::filesystem::path& file);
    Reading recover(const Copy& current);
    bool setAside(const std::filesystem::path& file);
    bool replace(const std::filesystem::path& file, const Record& record);
    bool writeAll(int descriptor, std::string_view bytes);
    bool syncFolder();
    [[nodiscard]] std::filesystem::path sibling(std::string_view suffix) const;
    [[nodiscard]] std::filesystem::path damagedFile(int count) const;

    std::filesystem::path file_;
    std::filesystem::path backup_;
    std::set<std::string, std::less<>> keys_;
    std::unique_ptr<Disk> disk_;
};

}  // namespace mirakosu::desktop
