/*
 * Gives a test its own folder under the system's temporary directory and removes it, with what it
 * holds, on destruction. Files are written and read by names relative to it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace mirakosu {

// A fresh folder that lasts as long as the test.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = std::filesystem::temp_directory_path() / "mirakosu-XXXXXX";
        // Fills in the X's within the string itself, which therefore has to be writable.
        path_ = mkdtemp(name.data());
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }

    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

    std::filesystem::path put(const std::string& name, const std::string& contents) const {
        // The stream is a temporary, so the file is flushed and closed before its path is
        // returned.
        std::ofstream(path_ / name) << contents;
        return path_ / name;
    }

    [[nodiscard]] std::string contents(const std::string& name) const {
        std::ifstream file(path_ / name);
        // A missing file gives empty text, not an error.
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    std::filesystem::path path_;
};

}  // namespace mirakosu
