#pragma once

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>

#include "platform/desktop/render/raster.h"

namespace mirakosu::desktop {

// How much memory the pictures being decoded at once may take, in bytes. A decoder needs many times
// the pixels that it makes, and several at their peak together would outgrow all that is shown.
// One picture may take more, but only alone. A small one, such as an icon, need not wait behind
// the large: it adds little.
class Allowance {
public:
    static constexpr std::size_t smallShare = 16;

    explicit Allowance(std::size_t bytes) : bytes_(bytes) {}

    void take(std::size_t bytes);
    void give(std::size_t bytes);

private:
    std::size_t bytes_;
    std::size_t taken_ = 0;
    std::mutex mutex_;
    std::condition_variable returned_;
};

// Decodes a WebP file to a size in whole pixels. Only an opaque picture is made larger than it is,
// which spares stretching a backdrop in every frame. Throws std::runtime_error if the file is
// missing or damaged.
Raster decodePicture(const std::filesystem::path& file, Size size, Allowance* allowance = nullptr);

// The size in which the file was made. Throws as `decodePicture` does.
Size sizeOfPicture(const std::filesystem::path& file);

}  // namespace mirakosu::desktop
