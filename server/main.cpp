/*
 * Reads the command line, takes the port, opens the database, and serves on a second thread while
 * the main thread sleeps in sigwait(). A stop signal leads to close(), after which run() finishes
 * the answers under way and returns. Failures in serve() travel as exceptions to main(), which
 * prints them and exits with a failure code.
 */
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <iostream>

#include <CLI/CLI.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/desktop/device/locations.h"
#include "server/transfer_service.h"

namespace mirakosu {
namespace {

namespace fs = std::filesystem;

struct Options {
    std::string bind = "127.0.0.1";
    int port = 8787;
    std::optional<std::string> database;
    std::string proxy;
};

void describe(CLI::App& flags, Options& options) {
    flags.add_option("--port", options.port, "Port to serve; 0 takes any free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    flags
        .add_option("--database", options.database,
                    "Where the saves are kept (default: $XDG_DATA_HOME/mirakosu/transfers.db)")
        ->type_name("FILE");
    flags.add_option("--bind", options.bind, "Address to serve")
        ->type_name("ADDRESS")
        ->capture_default_str();
    flags.add_option("--proxy", options.proxy, "Believe X-Forwarded-For from this IP address")
        ->type_name("ADDRESS");
}

fs::path defaultDatabase() {
    const std::optional<fs::path> folder = desktop::userDataFolder();
    if (!folder) throw std::runtime_error("there is no home folder; name a file with --database");
    return *folder / "transfers.db";
}

SaveStore openStore(const Options& options) {
    const fs::path file = options.database ? fs::path(*options.database) : defaultDatabase();
    try {
        // Only the default folder is created; one named with --database must exist already.
        if (!options.database) fs::create_directories(file.parent_path());
        // Built directly in the caller's variable, since a store holds mutexes and cannot be
        // moved.
        return SaveStore(file);
    } catch (const std::exception& failure) {
        throw std::runtime_error("cannot use the database " + file.string() + ": " +
                                 failure.what());
    }
}

// Holds back the signals to stop from every thread, so that sigwait can take them.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int stop : {SIGTERM, SIGINT}) sigaddset(&signals, stop);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

std::string urlOf(const std::string& address, int port) {
    // Brackets keep the colons of an IPv6 address apart from the one before the port.
    const bool isIpv6 = address.find(':') != std::string::npos;
    return "http://" + (isIpv6 ? "[" + address + "]" : address) + ":" + std::to_string(port);
}

void serve(const Options& options) {
    // Comes before any thread is started, because threads inherit the mask and a stop signal would
    // end the process through one that lacks it.
    const sigset_t stopSignals = blockStopSignals();
    // Set before the store creates its file: a mode of 0644 then becomes 0600.
    umask(S_IRWXG | S_IRWXO);  // the database holds every account number

    HttpServer server;
    const int port = server.open(options.bind, options.port);
    SaveStore store = openStore(options);
    TransferService service(store, options.proxy);
    service.install(server);
    std::cout << "listening on " << urlOf(options.bind, port) << std::endl;

    auto serving = std::async(std::launch::async, [&] {
        const bool closedOnPurpose = server.run();
        // Wakes the main thread when the socket fails by itself. The signal is blocked, so it
        // stays pending if sigwait() has not begun yet.
        if (!closedOnPurpose) kill(getpid(), SIGTERM);
        return closedOnPurpose;
    });
    int received = 0;
    sigwait(&stopSignals, &received);
    server.close();
    // Waits for run() to return, so the store and the service outlive the last answer.
    if (!serving.get()) throw std::runtime_error("the listening socket failed");
}

}  // namespace
}  // namespace mirakosu

int main(int argc, char** argv) try {
    CLI::App flags("Keeps Mirakosu saves on their way from one device to another.",
                   "mirakosu-server");
    mirakosu::Options options;
    mirakosu::describe(flags, options);
    // On --help or a bad flag the macro returns from main() itself, before anything is opened.
    CLI11_PARSE(flags, argc, argv);

    mirakosu::serve(options);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "mirakosu-server: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
