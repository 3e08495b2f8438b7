// Fills a real transfer server with saves, then measures it over loopback against its goals.

#include <atomic>
#include <future>
#include <vector>

#include <httplib.h>

#include "bench/report.h"
#include "data/form.h"
#include "support/sample_copy.h"
#include "support/scratch_folder.h"
#include "support/server_process.h"

namespace mirakosu::bench {
namespace {

constexpr Int storedSaves = 100'000;
constexpr Int measuredUploads = 10'000;
constexpr Int measuredRestores = 50'000;
constexpr int clients = 16;

// Scatters the saves over the whole range, as the game's draws do, with no number twice.
Int accountOfSave(Int save) {
    return firstAccountNumber + save * 556'230'593 % (lastAccountNumber - firstAccountNumber + 1);
}

// Every save comes from a player of its own, since an address may upload only a few.
std::string playerOfSave(Int save) {
    return "10." + std::to_string(save >> 16 & 255) + "." + std::to_string(save >> 8 & 255) + "." +
           std::to_string(save & 255);
}

std::string post(httplib::Client& client, std::string_view path, Int save,
                 const std::string& form) {
    auto answer = client.Post(std::string(path), {{"X-Forwarded-For", playerOfSave(save)}}, form,
                              std::string(formContentType));
    if (!answer || answer->status != 200) throw std::runtime_error("a request failed");
    return std::move(answer->body);
}

void upload(httplib::Client& client, Int save) {
    post(client, uploadPath, save, uploadForm(accountOfSave(save), sampleCopy(save)));
}

void restore(httplib::Client& client, Int save) {
    const std::string reply = post(client, restorePath, save, restoreForm(accountOfSave(save)));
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

    const Clock::time_point start = Clock::now();
    std::vector<std::future<void>> running(clients);
    for (auto& client : running) client = std::async(std::launch::async, work);
    for (auto& client : running) client.get();
    return static_cast<double>(count) / secondsSince(start);
}

void measure(Report& report) {
    // Beside the build, because the temporary folder may be in memory, where a sync is free.
    const ScratchFolder folder(std::filesystem::path(MIRAKOSU_SERVER).parent_path());
    const ServerProcess server(folder.path() / "transfers.db", 0, {"--proxy", "127.0.0.1"});
    rate(server, upload, 0, storedSaves);

    report.atLeast("server: uploads a second", 2'000,
                   rate(server, upload, storedSaves, measuredUploads), "");
    report.atLeast("server: restores a second", 10'000, rate(server, restore, 0, measuredRestores),
                   "");
    report.atMost("server: peak memory", 64, peakMegabytes(server.pid()), " MB");
}

}  // namespace
}  // namespace mirakosu::bench

int main() {
    return mirakosu::bench::run(mirakosu::bench::measure);
}
