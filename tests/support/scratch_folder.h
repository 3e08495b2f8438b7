/*
 * Gives a test a folder of its own on the real disk, with helpers to write and read whole files in
 * it. The object owns the folder: the constructor makes it and the destructor deletes it, so paths
 * from path() or put() are of use only during its lifetime.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace mirakosu {

// A new, empty folder that is removed with everything in it.
class ScratchFolder {
public:
    explicit ScratchFolder(
        const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
        std::string name = parent / "mirakosu-XXXXXX";
        // mkdtemp replaces the six X's in the string itself, so name holds the real path
        // afterwards. The parent must already exist.
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
        path_ = name;
    }

    // Two owners would delete the same folder, the first while the second still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    ~ScratchFolder() {
        std::error_code ignored;
        // The overload with an error code does not throw for a failed removal, which in a
        // destructor would end the program.
        std::filesystem::remove_all(path_, ignored);
    }

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

    std::filesystem::path put(const std::string& name, const std::string& contents) const {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before its path is returned. An existing file is replaced.
        std::ofstream(path_ / name) << contents;
        return path_ / name;
    }

    [[nodiscard]] std::string contents(const std::string& name) const {
        std::ifstream file(path_ / name);
        // A file that cannot be opened reads as an empty string.
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    std::filesystem::path path_;
};

}  // namespace mirakosu
