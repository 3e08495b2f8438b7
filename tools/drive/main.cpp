#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <unistd.h>

#include "drive/interpreter.h"
#include "platform/desktop/device/disk.h"
#include "platform/desktop/device/save_file.h"
#include "platform/desktop/render/renderer.h"
#include "shell/save_record.h"

namespace mirakosu::drive {
namespace {

struct Options {
    std::string dataFolder;
    std::uint64_t seed = 1;
    Settings settings;
};

// Swaps the input for an empty one, which ends the script whether or not a read is waiting on it.
void endScript(int /*signal*/) {
    dup2(open("/dev/null", O_RDONLY | O_CLOEXEC), STDIN_FILENO);
}

void runScript(const Options& options) {
    for (const int stop : {SIGINT, SIGTERM}) std::signal(stop, endScript);
    desktop::SaveFile storage(options.dataFolder, {SaveRecord::keys(), SaveRecord::useKey});
    desktop::CurlHttp http;
    Player player(storage, http, options.settings, options.seed);
    Interpreter interpreter(player, http);

    for (std::string line; std::getline(std::cin, line);) {
        nlohmann::json reply = interpreter.run(line);
        const bool exiting = player.recorder.exitRequested();
        if (exiting) {
            player.game->leave();
            reply["exit"] = 0;
        }
        std::cout << reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n'
                  << std::flush;
        if (exiting) return;
    }
    player.game->leave();
}

int run(int argc, char** argv) {
    Options options;
    CLI::App flags("Plays Mirakosu from a script: a command a line in, a line of JSON out.");
    flags.add_option("--data-dir", options.dataFolder, "The folder of the save")->required();
    flags.add_option("--seed", options.seed, "The seed of the rules' random draws");
    flags.add_option("--server", options.settings.transferServer, "The transfer server's address");
    flags.add_flag_callback(
        "--no-ads", [&] { options.settings.ads = false; }, "Play without ads");
    try {
        flags.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return flags.exit(help);
    }
    runScript(options);
    return 0;
}

}  // namespace
}  // namespace mirakosu::drive

int main(int argc, char** argv) {
    // What holds for the whole process, as in the game, before any thread starts. A signal ends the
    // script, by the handlers of its own.
    mirakosu::desktop::shareOneHeap();
    mirakosu::desktop::refuseWritesPastSizeLimit();
    try {
        return mirakosu::drive::run(argc, argv);
    } catch (const std::exception& failure) {
        std::cerr << "mirakosu-drive: " << failure.what() << '\n';
        return 1;
    }
}
