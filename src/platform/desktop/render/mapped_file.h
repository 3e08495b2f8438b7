#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace mirakosu::desktop {

// A file's bytes, of which only those that are read take memory.
class MappedFile {
public:
    // Throws std::runtime_error if the file is missing or empty.
    explicit MappedFile(const std::filesystem::path& file);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    [[nodiscard]] const std::uint8_t* data() const { return bytes_.data(); }
    [[nodiscard]] std::size_t size() const { return bytes_.size(); }

private:
    std::span<std::uint8_t> bytes_;
};

}  // namespace mirakosu::desktop
