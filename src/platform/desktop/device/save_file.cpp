#include "platform/desktop/device/save_file.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace mirakosu::desktop {
namespace {

// The lock lasts until the descriptor is closed, which a crash does too.
int lockFolder(const std::filesystem::path& folder) {
    const std::string unusable = "cannot use the data folder " + folder.string();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::system_error(error, unusable);

    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), unusable);

    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error("another game is already running on " + folder.string());
    }
    return descriptor;
}

}  // namespace

SaveFile::SaveFile(const std::filesystem::path& dataDir, const Keys& keys)
    : RecordFile(dataDir / "mirakosusave", keys), lock_(lockFolder(dataDir)) {}

SaveFile::~SaveFile() {
    close(lock_);
}

}  // namespace mirakosu::desktop
