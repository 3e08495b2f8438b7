#include <iostream>
#include <random>

#include "app/app.h"
#include "data/service_roles.h"
#include "platform/desktop/command_line.h"
#include "platform/desktop/device/locations.h"
#include "platform/desktop/device/save_file.h"
#include "platform/desktop/device/write_behind.h"
#include "platform/desktop/handover.h"
#include "platform/desktop/host.h"
#include "platform/desktop/process.h"
#include "platform/desktop/settings_file.h"
#include "shell/save_record.h"
#include "standins/standins.h"

namespace mirakosu {
namespace {

// Settings come in layers. Each board and achievement role first serves as its own service id, the
// settings file is read with those values handed in, and a server named on the command line is set
// last, so it wins.
Settings chooseSettings(const desktop::CommandLine& line) {
    Settings settings;
    GamesServiceIds& ids = settings.gamesServiceIds;
    for (const Board& board : boards::all()) ids.boards[board.role] = board.role;
    for (const Achievement& feat : achievements::all()) ids.achievements[feat.role] = feat.role;

    if (line.settingsFile) settings = desktop::readSettings(*line.settingsFile, settings);
    if (line.server) settings.transferServer = *line.server;
    return settings;
}

std::uint64_t freshSeed() {
    std::random_device entropy;
    return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

void run(Game& game, desktop::Host& host, standins::Standins& services) {
    desktop::Dispatcher dispatcher({.scene = game.scene,
                                    .tick = [&] { game.tick(); },
                                    .activate = [&] { game.activate(); },
                                    .deactivate = [&] { game.deactivate(); }},
                                   {services.scene, [&] { return services.ads.showing(); }});
    host.run(dispatcher);
    game.leave();
}

void play(const desktop::CommandLine& line) {
    const Settings settings = chooseSettings(line);
    const std::filesystem::path assets = desktop::assetsFolder();
    desktop::checkAssets(assets);
    // Locals are destroyed in reverse order, so each write-behind goes before the file it was
    // given, and the services go before `records`. Keep the declarations in this order.
    desktop::SaveFile saveFile(line.dataDir, {SaveRecord::keys(), SaveRecord::useKey});
    desktop::RecordFile recordsFile(line.dataDir / "records");
    desktop::WriteBehind save(saveFile);
    desktop::WriteBehind records(recordsFile);

    desktop::Host host(assets, line.fullscreen);
    standins::Standins services({records, desktop::copyToClipboard, desktop::openInBrowser},
                                settings, freshSeed());
    const Platform platform{host.audio(),     save,         host.http(),
                            services.games,   services.ads, services.shareSheet,
                            services.browser, host};
    // The started game is a temporary: it outlives run() and is destroyed before the services, the
    // host and the files.
    run(*startGame(platform, settings, freshSeed()), host, services);
}

}  // namespace
}  // namespace mirakosu

int main(int argc, char** argv) {
    mirakosu::desktop::prepareProcess();
    try {
        // An empty result means that there is nothing to play, and the program ends with success.
        if (const auto line = mirakosu::desktop::readCommandLine(argc, argv)) mirakosu::play(*line);
        return 0;
    } catch (const std::exception& fault) {
        std::cerr << "mirakosu: " << fault.what() << '\n';
        return 1;
    }
}
