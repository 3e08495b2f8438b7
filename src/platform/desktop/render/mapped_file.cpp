/*
 * Maps a whole file for reading and holds the mapping for the life of the object, so pointers into
 * it end with the object.
 */
#include "platform/desktop/render/mapped_file.h"

#include <stdexcept>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace mirakosu::desktop {

MappedFile::MappedFile(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) throw std::runtime_error("cannot open " + file.string());
    const auto length = static_cast<std::size_t>(lseek(descriptor, 0, SEEK_END));
    // An empty file fails here, since a mapping of length 0 is refused.
    void* start = mmap(nullptr, length, PROT_READ, MAP_PRIVATE, descriptor, 0);
    // The mapping outlasts the descriptor, which is closed before the check so that a failure does
    // not leak it.
    close(descriptor);
    if (start == MAP_FAILED) throw std::runtime_error("cannot read " + file.string());
    bytes_ = {static_cast<std::uint8_t*>(start), length};
}

MappedFile::~MappedFile() {
    munmap(bytes_.data(), bytes_.size());
}

}  // namespace mirakosu::desktop
