#pragma once

#include <filesystem>
#include <optional>

namespace mirakosu::desktop {

// `assets` beside the executable, else the installed `../share/mirakosu/assets`.
std::filesystem::path assetsFolder();

// Throws, naming the file, unless everything that the folder's index lists is there.
void checkAssets(const std::filesystem::path& assets);

// Mirakosu's folder among the user's XDG data, where the game and the transfer server keep their
// files. Nothing if the user has no home.
std::optional<std::filesystem::path> userDataFolder();

// The game's folder for its save. Throws if the user has no home.
std::filesystem::path defaultDataFolder();

}  // namespace mirakosu::desktop
