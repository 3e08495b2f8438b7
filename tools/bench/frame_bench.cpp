// mirakosu-frame-bench [STOP...]: times every frame of a tour of the game, or of some of its stops.

#include <algorithm>
#include <cstdio>

#include <unistd.h>

#include "bench/report.h"
#include "bench/tour.h"
#include "platform/desktop/process.h"

namespace mirakosu::bench {
namespace {

struct Timing {
    std::string stop;
    double nearlyAll;  // the 99th percentile
    double slowest;
};

// Visits the stop and then takes the frames gathered since the last taking, so the caller must
// have cleared out any that belong elsewhere. A visit without a single frame would make percentile
// throw.
Timing timingOf(Tourist& tourist, const Stop& stop) {
    stop.visit(tourist);
    const std::vector<double> frames = tourist.takeFrames();
    Timing timing{std::string(stop.name), percentile(frames, 0.99), percentile(frames, 1)};
    std::fprintf(stderr, "%-14s %5zu frames   median %5.2f   99 %% %5.2f   slowest %5.2f ms\n",
                 timing.stop.c_str(), frames.size(), percentile(frames, 0.5), timing.nearlyAll,
                 timing.slowest);
    return timing;
}

// Throws away the frames of the way home, or they would count towards the next stop.
void goHome(Tourist& tourist) {
    tourist.goTo(Screen::Home);
    tourist.watch(1);
    tourist.takeFrames();
}

void measure(Report& report, const std::vector<std::string_view>& chosen) {
    Tourist tourist;
    std::vector<Timing> timings;
    // These run even when only other stops were chosen, because a new Tourist stands on the boot
    // screen and has to get home through them. They also keep the list of timings from being
    // empty, which the maxima below rely on.
    for (const Stop& stop : arrival()) timings.push_back(timingOf(tourist, stop));
    for (const Stop& stop : tour()) {
        if (chosen.empty() || std::ranges::count(chosen, stop.name) > 0) {
            goHome(tourist);
            timings.push_back(timingOf(tourist, stop));
        }
    }

    const Timing busiest = std::ranges::max(timings, {}, &Timing::nearlyAll);
    const Timing slowest = std::ranges::max(timings, {}, &Timing::slowest);
    report.atMost("tick and draw, 99th percentile (worst: " + busiest.stop + ")", 8,
                  busiest.nearlyAll, " ms");
    report.atMost("the slowest frame (" + slowest.stop + ")", 50, slowest.slowest, " ms");
    // The peak covers the whole life of the process, so it is judged only after a full tour.
    if (!chosen.empty()) return;

    goHome(tourist);
    seeEverything(tourist);
    report.atMost("peak memory after every screen and unit", 150, peakMegabytes(getpid()), " MB");
}

}  // namespace
}  // namespace mirakosu::bench

int main(int argc, char** argv) {
    using namespace mirakosu::bench;
    mirakosu::desktop::prepareProcess();
    // Without arguments the range is empty, which stands for the whole tour.
    return run([&](Report& report) { measure(report, {argv + 1, argv + argc}); });
}
