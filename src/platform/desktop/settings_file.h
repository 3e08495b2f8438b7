#pragma once

#include <filesystem>

#include "platform/settings.h"

namespace mirakosu::desktop {

// Lays a TOML file over `settings`, whose games service identifiers must list every role there
// is. Throws one line, with the place in the file, for whatever it cannot use.
Settings readSettings(const std::filesystem::path& file, Settings settings);

}  // namespace mirakosu::desktop
