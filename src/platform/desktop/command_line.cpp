/*
 * Turns the program's arguments into a CommandLine. The options are bound to its fields by
 * reference, so parsing fills them in directly, and the data folder gets its default afterwards.
 */
#include "platform/desktop/command_line.h"

#include <stdexcept>

#include <CLI/CLI.hpp>

#include "platform/desktop/device/locations.h"
#include "platform/desktop/web_address.h"

namespace mirakosu::desktop {
namespace {

// CLI11 reports the text returned here as the fault in the argument.
std::string faultOfAddress(const std::string& text) {
    return isWebAddress(text) ? "" : "must be an http or https address";
}

void declareFlags(CLI::App& app, CommandLine& line) {
    app.set_version_flag("--version", "Mirakosu " MIRAKOSU_VERSION);
    app.add_option("--settings", line.settingsFile, "Read the settings from a TOML file")
        ->type_name("FILE");
    app.add_option("--data-dir", line.dataDir, "Keep the save here (~/.local/share/mirakosu)")
        ->type_name("DIR");
    app.add_option("--server", line.server, "Use this transfer server, whatever the settings say")
        ->type_name("URL")
        ->check(faultOfAddress);
    app.add_flag("--fullscreen", line.fullscreen, "Fill the whole display");
}

}  // namespace

std::optional<CommandLine> readCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    CLI::App app("Mirakosu: collect 180 characters and lead them into battle.", "mirakosu");
    declareFlags(app, line);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        // Prints the help or version text. Success derives from ParseError in CLI11, so it has to
        // be caught first.
        app.exit(answered);
        return std::nullopt;
    } catch (const CLI::ParseError& fault) {
        throw std::runtime_error(std::string(fault.what()) + " (see --help)");
    }
    // Worked out only when needed, since it throws without a home folder: with --data-dir none is
    // required.
    if (app.count("--data-dir") == 0) line.dataDir = defaultDataFolder();
    return line;
}

}  // namespace mirakosu::desktop
