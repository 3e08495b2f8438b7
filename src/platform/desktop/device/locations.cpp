/*
 * Works out where the assets and the save live, and checks that the assets are complete. The
 * assets are found from the place of the executable, the data folder from the environment.
 */
#include "platform/desktop/device/locations.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace mirakosu::desktop {
namespace {

namespace fs = std::filesystem;

fs::path pathInEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
}

void require(const fs::path& asset) {
    if (!fs::is_regular_file(asset)) throw std::runtime_error("missing asset " + asset.string());
}

}  // namespace

fs::path assetsFolder() {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = programs / "assets";
    const fs::path installed = programs.parent_path() / "share/mirakosu/assets";
    // From /usr/bin this looks for /usr/bin/assets, then /usr/share/mirakosu/assets; if neither
    // exists, the first is the answer.
    return !fs::exists(beside) && fs::exists(installed) ? installed : beside;
}

void checkAssets(const fs::path& assets) {
    // Tested first, because a missing index would give no lines below and so pass.
    require(assets / "index.txt");
    std::ifstream index(assets / "index.txt");
    for (std::string name; std::getline(index, name);) require(assets / name);
}

std::optional<fs::path> userDataFolder() {
    const fs::path data = pathInEnvironment("XDG_DATA_HOME");
    // A relative path here is ignored, as XDG asks, and HOME decides.
    if (data.is_absolute()) return data / "mirakosu";

    const fs::path home = pathInEnvironment("HOME");
    if (home.empty()) return std::nullopt;
    return home / ".local/share/mirakosu";
}

fs::path defaultDataFolder() {
    const std::optional<fs::path> folder = userDataFolder();
    if (!folder) throw std::runtime_error("HOME is not set: name a folder with --data-dir");
    return *folder;
}

}  // namespace mirakosu::desktop
