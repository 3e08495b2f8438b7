// Fills a real transfer server with saves, then measures it over loopback against its goals.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <future>
#include <vector>

#include <httplib.h>

#include "data/form.h"
#include "support/sample_copy.h"
#include "support/scratch_folder.h"
#include "support/server_process.h"

namespace mirakosu {
namespace {

constexpr Int storedSaves = 100'000;
constexpr Int measuredUploads = 10'000;
constexpr Int measuredRestores = 50'000;
constexpr int clients = 16;

// Scatters the saves over the whole range, as the game's draws do, with no number twice.
Int accountOfSave(Int save) {
    return firstAccountNumber + save * 556'230'593 % (lastAccountNumber - firstAccountNumber + 1);
}

std::string post(httplib::Client& client, std::string_view path, const std::string& form) {
    auto answer = client.Post(std::string(path), form, std::string(formContentType));
    if (!answer || answer->status != 200) throw std::runtime_error("a request failed");
    return std::move(answer->body);
}

void upload(httplib::Client& client, Int save) {
    post(client, uploadPath, uploadForm(accountOfSave(save), sampleCopy(save)));
}

void restore(httplib::Client& client, Int save) {
    const std::string reply = post(client, restorePath, restoreForm(accountOfSave(save)));
    if (!reply.starts_with("xhighscore1=" + std::to_string(save) + "&")) {
        throw std::runtime_error("a restore brought the wrong copy");
    }
}

// Shares the saves from `first` on among the clients, and gives the requests made in a second.
double rate(const ServerProcess& server, void (*request)(httplib::Client&, Int), Int first,
            Int count) {
    std::atomic<Int> next = first;
    const auto work = [&] {
        httplib::Client client(server.url());
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);
        for (Int save = next++; save < first + count; save = next++) request(client, save);
    };

    const auto start = std::chrono::steady_clock::now();
    std::vector<std::future<void>> running(clients);
    for (auto& client : running) client = std::async(std::launch::async, work);
    for (auto& client : running) client.get();
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    return static_cast<double>(count) / taken.count();
}

double peakMegabytes(const ServerProcess& server) {
    std::ifstream status("/proc/" + std::to_string(server.pid()) + "/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("cannot read the server's memory");
}

bool report(const char* what, double figure, double goal, const auto& meets) {
    const bool met = meets(figure, goal);
    std::printf("%-18s %8.0f   goal %6.0f   %s\n", what, figure, goal, met ? "met" : "MISSED");
    return met;
}

bool measure() {
    // Beside the build, because the temporary folder may be in memory, where a sync is free.
    const ScratchFolder folder(std::filesystem::path(MIRAKOSU_SERVER).parent_path());
    const ServerProcess server(folder.path() / "transfers.db");
    std::printf("Storing %s saves from %d clients...\n", std::to_string(storedSaves).c_str(),
                clients);
    rate(server, upload, 0, storedSaves);

    const double uploads = rate(server, upload, storedSaves, measuredUploads);
    const double restores = rate(server, restore, 0, measuredRestores);
    bool met = report("uploads a second", uploads, 2'000, std::greater_equal{});
    met &= report("restores a second", restores, 10'000, std::greater_equal{});
    met &= report("peak memory, MB", peakMegabytes(server), 64, std::less{});
    return met;
}

}  // namespace
}  // namespace mirakosu

int main() try {
    return mirakosu::measure() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "mirakosu-server-bench: %s\n", failure.what());
    return EXIT_FAILURE;
}
