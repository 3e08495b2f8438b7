/*
 * Implements the steps shared by the game tests: starting the app, reaching home, waiting, and
 * reading clips and platform calls. Storage belongs to the fixture and outlives each player, which
 * is how progress passes from one launch to the next.
 */
#include "support/play_test.h"

#include "platform/scene/probe.h"

namespace mirakosu {

void PlayTest::launch() {
    http.requests.clear();
    // emplace() destroys the previous player without calling leave(), so unsaved progress is lost
    // as in a crash.
    player.emplace(storage, http, settings, 1);
}

void PlayTest::restart() {
    game().leave();
    launch();
    state().opennews = Flag::On;
    reachHome();
}

void PlayTest::reachHome() {
    tap("opening");
    tap("touchx");
    tick(2);
}

void PlayTest::reachHomeAfterTutorial() {
    tap("opening");
    // Set between the two taps: "opening" loads the state and would overwrite these values, while
    // "touchx" already acts on them.
    state().tutorial = finishedTutorial;
    state().gemGrantMarker() = markedDone;
    state().opennews = Flag::On;
    tap("touchx");
    tick(2);
    calls();
}

Int PlayTest::tickUntil(const std::function<bool()>& condition, Int limit) {
    Int ticks = 0;
    for (; !condition(); ++ticks) {
        // The condition is tested before each tick, so one that already holds returns 0, and one
        // that comes true on the last allowed tick still counts.
        if (ticks == limit) throw std::runtime_error("what the test waits for never happens");
        tick();
    }
    return ticks;
}

void PlayTest::queueDraw(Int value, Int low, Int high) {
    // Aims at the middle of the value's share, away from rounding at the edges. For 3 out of 1 to
    // 4 this is (2 + 0.5) / 4 = 0.625, inside the third quarter.
    game().random.queue((static_cast<double>(value - low) + 0.5) /
                        static_cast<double>(high - low + 1));
}

std::string PlayTest::text(std::string_view path) {
    const std::string* words = clip(path).text();
    if (words == nullptr) throw std::runtime_error(std::string(path) + " holds no text");
    return *words;
}

bool PlayTest::visible(std::string_view path) {
    const Clip* found = scene::locate(game().scene.root, path);
    return found != nullptr && scene::isShown(*found);
}

bool PlayTest::canTap(std::string_view path) {
    // Visibility is checked first, so clip() is asked only for a path that exists.
    return visible(path) && scene::reach(game().scene, clip(path));
}

std::vector<std::string> PlayTest::calls() {
    std::vector<std::string> lines;
    for (const drive::Call& call : player->recorder.takeCalls()) {
        std::string& line = lines.emplace_back(call.name);
        for (const auto& [name, value] : call.arguments) {
            // Arguments of other types are left out of the line.
            if (const auto* words = std::get_if<std::string>(&value)) line += " " + *words;
            if (const auto* whole = std::get_if<Int>(&value)) line += " " + std::to_string(*whole);
        }
    }
    return lines;
}

}  // namespace mirakosu
