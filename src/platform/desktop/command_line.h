#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace mirakosu::desktop {

struct CommandLine {
    std::optional<std::filesystem::path> settingsFile;
    std::filesystem::path dataDir;
    std::optional<std::string> server;
    bool fullscreen = false;
};

// Gives nothing once it has answered --help or --version. Throws for a bad flag.
std::optional<CommandLine> readCommandLine(int argc, const char* const* argv);

}  // namespace mirakosu::desktop
