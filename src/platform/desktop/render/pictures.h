#pragma once

#include <filesystem>

#include "platform/desktop/render/raster.h"

namespace mirakosu::desktop {

// Decodes a WebP file to a size in whole pixels. Only an opaque picture is made larger than it is,
// which spares stretching a backdrop in every frame. Throws std::runtime_error if the file is
// missing or damaged.
Raster decodePicture(const std::filesystem::path& file, Size size);

// The size in which the file was made. Throws as `decodePicture` does.
Size sizeOfPicture(const std::filesystem::path& file);

}  // namespace mirakosu::desktop
