#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/desktop/device/disk.h"
#include "platform/storage.h"

namespace mirakosu::desktop {

// A record in a file that is only ever replaced whole. The previous good copy is kept as
// `<file>.bak`; a damaged file is moved to `<file>.damaged-N` and stays there. A file that is there
// but cannot be read may well be good: reading then throws, and nothing is moved. A refused write
// is told with its reason, and not again until a write is taken or refused for another reason.
class RecordFile : public Storage {
public:
    // The keys that the file's records hold, and the one among them that every record holds as a
    // whole number. A record that reads well but holds none of the names, or no number under the
    // mark, is none of this file's, and as damaged as one that does not read. With no names, any
    // record will do; with no mark, any that holds one of them.
    struct Keys {
        std::vector<std::string> names;
        std::string mark;
    };

    explicit RecordFile(std::filesystem::path file, const Keys& keys = {},
                        std::unique_ptr<Disk> disk = std::make_unique<Disk>());

    Reading read() override;
    [[nodiscard]] Outcome write(const Record& record) override;

protected:
    Disk& disk() { return *disk_; }

private:
    struct Copy {
        bool present = false;
        bool readable = false;
        std::optional<Record> record;  // nothing if damaged
        std::error_code error;         // why it could not be read
    };

    std::error_code store(const Record& record);
    std::error_code retire(const Copy& current);
    Copy inspect(const std::filesystem::path& file);
    [[nodiscard]] bool isOwn(const Record& record) const;
    // Throws if the copy is there but could not be read.
    static void requireReadable(const Copy& copy, const std::filesystem::path& file);
    Reading recover(const Copy& current);
    std::error_code setAside(const std::filesystem::path& file);
    std::error_code replace(const std::filesystem::path& file, const Record& record);
    std::error_code writeAll(int descriptor, std::string_view bytes);
    std::error_code syncFolder();
    [[nodiscard]] std::filesystem::path sibling(std::string_view suffix) const;
    [[nodiscard]] std::filesystem::path damagedFile(int count) const;

    std::filesystem::path file_;
    std::filesystem::path backup_;
    std::set<std::string, std::less<>> keys_;
    std::string mark_;
    std::unique_ptr<Disk> disk_;
    std::error_code lastRefusal_;  // of the last write, if it was refused
};

}  // namespace mirakosu::desktop
