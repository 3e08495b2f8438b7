// Measures the real game from outside, beside the bare window. Needs an X display of 1280×720 to
// itself.

#include <cmath>
#include <csignal>
#include <ctime>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "bench/report.h"
#include "bench/veteran.h"
#include "platform/desktop/device/locations.h"

// Last, because it defines many common words as macros.
#include <X11/Xutil.h>

namespace mirakosu::bench {
namespace {

using namespace std::chrono_literals;
using Command = std::vector<std::string>;

constexpr int launches = 15;
constexpr auto settling = 2s;
constexpr auto watching = 10s;

// A program that runs for as long as this lasts.
class Child {
public:
    explicit Child(Command command) {
        std::vector<char*> words;
        for (std::string& word : command) words.push_back(word.data());
        words.push_back(nullptr);
        if (posix_spawn(&pid_, words[0], nullptr, nullptr, words.data(), environ) != 0) {
            throw std::runtime_error("cannot start " + command[0]);
        }
    }

    ~Child() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    [[nodiscard]] double peakMemory() const { return peakMegabytes(pid_); }
    [[nodiscard]] double wakings() const { return statusOf(pid_, "voluntary_ctxt_switches"); }

    // Watches for a while, and gives the share of one core that all its threads took, in percent.
    [[nodiscard]] double load() const {
        const double before = processorSeconds();
        const Clock::time_point start = Clock::now();
        std::this_thread::sleep_for(watching);
        return 100 * (processorSeconds() - before) / secondsSince(start);
    }

private:
    [[nodiscard]] double processorSeconds() const {
        clockid_t clock{};
        timespec time{};
        if (clock_getcpuclockid(pid_, &clock) != 0 || clock_gettime(clock, &time) != 0) {
            throw std::runtime_error("the program has ended");
        }
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    }

    pid_t pid_ = 0;
};

// Watches the middle of the display, which is black while no window has drawn on it.
void awaitDisplay(bool lit) {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr),
                                                                     XCloseDisplay);
    if (!display) throw std::runtime_error("there is no display");
    for (const auto start = Clock::now(); Clock::now() - start < watching;) {
        XImage* middle = XGetImage(display.get(), XDefaultRootWindow(display.get()), 640, 360, 1, 1,
                                   AllPlanes, ZPixmap);
        const bool isLit = XGetPixel(middle, 0, 0) != 0;
        XDestroyImage(middle);
        if (isLit == lit) return;
        std::this_thread::sleep_for(250us);
    }
    throw std::runtime_error("the display does not change");
}

double millisecondsToFirstFrame(const Command& command) {
    awaitDisplay(false);
    const Clock::time_point start = Clock::now();
    const Child child(command);
    awaitDisplay(true);
    return millisecondsSince(start);
}

// Does something to the display as a user would, and lets the game get over it.
void operate(const std::string& action) {
    if (std::system(("xdotool " + action).c_str()) != 0) throw std::runtime_error("no " + action);
    std::this_thread::sleep_for(settling);
}

// An unseen copy of the game says where to click.
void clickHome() {
    Veteran twin;
    for (const char* control : wayHome) {
        const scene::Point point = twin.player.pointOn(control);
        operate("mousemove " + std::to_string(std::lround(point.x)) + " " +
                std::to_string(std::lround(point.y)) + " click 1");
        twin.player.touch(point);
        twin.player.tick(scene::ticksPerSecond);
    }
}

void measureLaunch(Report& report, const Command& bare, const Command& game) {
    std::vector<double> ofBare;
    std::vector<double> ofGame;
    for (int launch = 0; launch < launches; ++launch) {
        ofBare.push_back(millisecondsToFirstFrame(bare));
        ofGame.push_back(millisecondsToFirstFrame(game));
    }
    report.besideBare("launch to first frame", 2, percentile(ofBare, 0.5), percentile(ofGame, 0.5),
                      " ms");
}

struct Cost {
    double load;
    double memory;
};

Cost costOfBare(const Command& command) {
    const Child bare(command);
    std::this_thread::sleep_for(settling);
    return {bare.load(), bare.peakMemory()};
}

void measureHome(Report& report, Cost bare, const Command& command, const ScratchFolder& data) {
    const Child game(command);
    std::this_thread::sleep_for(settling);
    clickHome();
    // Entering home submits scores, which the games service then keeps.
    if (data.contents("records").find("best:") == std::string::npos) {
        throw std::runtime_error("the clicks did not reach home");
    }
    report.besideBare("CPU on the animated home screen", 7, bare.load, game.load(), " %");
    report.besideBare("peak memory on reaching home", 4, bare.memory, game.peakMemory(), " MB");

    operate("search --name '^Mirakosu$' windowunmap");
    const double wakings = game.wakings();
    report.atMost("in the background: CPU", 0.01, game.load(), " %");
    report.atMost("in the background: wakings to tick or draw", 0, game.wakings() - wakings, "");
}

void measure(Report& report) {
    const std::filesystem::path programs = desktop::assetsFolder().parent_path();
    const VeteranFolder data;
    const Command bare{programs / "mirakosu-bare-window"};
    const Command game{programs / "mirakosu", "--data-dir", data.path()};
    measureLaunch(report, bare, game);
    measureHome(report, costOfBare(bare), game, data);
}

}  // namespace
}  // namespace mirakosu::bench

int main() {
    return mirakosu::bench::run(mirakosu::bench::measure);
}
