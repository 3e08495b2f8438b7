#pragma once

#include <filesystem>

namespace mirakosu::desktop {

// `assets` beside the executable, else the installed `../share/mirakosu/assets`.
std::filesystem::path assetsFolder();

// Throws, naming the file, unless everything that the folder's index lists is there.
void checkAssets(const std::filesystem::path& assets);

// The game's folder among the user's XDG data. Throws if the user has no home.
std::filesystem::path defaultDataFolder();

}  // namespace mirakosu::desktop
