#include "platform/desktop/device/save_file.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace mirakosu::desktop {
namespace {

// The lock lasts until the descriptor is closed, which a crash does too. A file system that keeps
// no locks still keeps the save, so the game goes on without one.
int lockFolder(const std::filesystem::path& folder, Disk& disk) {
    const std::string unusable = "cannot use the data folder " + folder.string();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::system_error(error, unusable);

    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), unusable);

    if (disk.lock(descriptor) == 0) return descriptor;
    const int failure = errno;
    if (failure == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error("another game is already running on " + folder.string());
    }
    disk.tell("cannot lock the data folder " + folder.string() + " (" +
              std::generic_category().message(failure) +
              "), so nothing keeps a second game from using it at the same time");
    return descriptor;
}

}  // namespace

SaveFile::SaveFile(const std::filesystem::path& dataDir, const Keys& keys,
                   std::unique_ptr<Disk> disk)
    : RecordFile(dataDir / "mirakosusave", keys, std::move(disk)),
      lock_(lockFolder(dataDir, this->disk())) {}

SaveFile::~SaveFile() {
    close(lock_);
}

}  // namespace mirakosu::desktop
