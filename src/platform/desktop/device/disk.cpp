/*
 * Passes the storage calls straight on to the system, leaving errno for the caller to read.
 */
#include "platform/desktop/device/disk.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iostream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace mirakosu::desktop {

int Disk::open(const std::filesystem::path& file, int flags) {
    // O_CLOEXEC keeps the descriptor out of programs started later; the mode matters only if the
    // call creates the file.
    return ::open(file.c_str(), flags | O_CLOEXEC, 0644);
}

ssize_t Disk::read(int descriptor, std::span<char> buffer) {
    return ::read(descriptor, buffer.data(), buffer.size());
}

ssize_t Disk::write(int descriptor, std::string_view bytes) {
    return ::write(descriptor, bytes.data(), bytes.size());
}

int Disk::sync(int descriptor) {
    return ::fsync(descriptor);
}

int Disk::close(int descriptor) {
    return ::close(descriptor);
}

int Disk::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str());
}

int Disk::lock(int descriptor) {
    return ::flock(descriptor, LOCK_EX | LOCK_NB);
}

void Disk::tell(std::string_view line) {
    std::cerr << program_invocation_short_name << ": " << line << '\n';
}

void refuseWritesPastSizeLimit() {
    // By default this signal ends the process; once it is ignored, the write fails with EFBIG
    // instead, which can be reported.
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace mirakosu::desktop
