#pragma once

#include <filesystem>

#include "platform/desktop/render/raster.h"

namespace mirakosu::desktop {

// Decodes a WebP file to a size in whole pixels, or to its own size if that is less and the
// picture is not a backdrop. Throws std::runtime_error if the file is missing or damaged.
Raster decodePicture(const std::filesystem::path& file, Size size);

}  // namespace mirakosu::desktop
