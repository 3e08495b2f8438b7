#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "drive/memory_device.h"
#include "drive/player.h"

namespace mirakosu {

// The whole game on a device made of memory, played by the names of its clips. A touch that
// cannot be made throws, and so fails the test.
class PlayTest : public testing::Test {
protected:
    PlayTest() { launch(); }

    // Starts the app anew on the same storage, as after a crash: it stands on the boot screen.
    void launch();
    // Closes the app in good order, starts it again and plays on to the home screen.
    void restart();
    // From the boot screen to the home screen, as a new player who is yet to see the tutorial.
    void reachHome();
    // The same with the tutorial behind, no gem grant due and no panel open.
    void reachHomeAfterTutorial();

    Game& game() { return *player->game; }
    GameState& state() { return game().state; }

    void tick(Int count = 1) { player->tick(count); }
    // Ticks until the condition holds and returns how many ticks that took; throws at the limit.
    Int tickUntil(const std::function<bool()>& condition, Int limit = 100'000);
    void tap(std::string_view path) { player->tap(path); }
    void press(std::string_view path) { player->press(path); }
    void release(std::string_view path) { player->release(path); }
    // Has the next draw from `low` to `high` come out as `value`.
    void queueDraw(Int value, Int low, Int high);

    Clip& clip(std::string_view path) { return player->clip(path); }
    Int view(std::string_view path) { return clip(path).view(); }
    std::string text(std::string_view path);
    // False also for a clip that is absent.
    bool visible(std::string_view path);
    bool canTap(std::string_view path);

    // The platform calls since the last time, each as its name and its words and whole numbers:
    // "play clickxx", "submit case_3 12500", "flush".
    std::vector<std::string> calls();

    drive::MemoryStorage storage;
    drive::ScriptedHttp http;
    Settings settings;
    std::optional<drive::Player> player;
};

}  // namespace mirakosu
