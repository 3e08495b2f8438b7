#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include <sys/types.h>

namespace mirakosu::desktop {

// The system calls that storage rests on, each answering as the system does. Tests stand in here
// to make them fail.
class Disk {
public:
    virtual ~Disk() = default;

    virtual int open(const std::filesystem::path& file, int flags);
    virtual ssize_t read(int descriptor, std::span<char> buffer);
    virtual ssize_t write(int descriptor, std::string_view bytes);
    virtual int sync(int descriptor);
    virtual int close(int descriptor);
    virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to);
    // Takes a lock of its own on the file, or fails at once if another has it.
    virtual int lock(int descriptor);
    // Tells the one at the machine, on the error output, of a fault that the game goes on through.
    virtual void tell(std::string_view line);
};

// Has a limit on file sizes refuse a write, as a full disk does, where it would end the process. It
// holds for the whole process, and is set once, first thing in main, before any thread starts.
void refuseWritesPastSizeLimit();

}  // namespace mirakosu::desktop
