#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/scene/scene.h"
#include "platform/settings.h"
#include "shell/random.h"
#include "shell/save_record.h"
#include "shell/scores.h"
#include "shell/sounds.h"
#include "shell/stage.h"
#include "shell/state/game_state.h"

namespace mirakosu {

using scene::Clip;

// One run of the game. A host feeds it ticks, touches (through `scene`) and lifecycle events, and
// draws `scene`; features add their screens, panels and per-frame functions to it.
class Game {
public:
    // Lays a screen out in `stage.screen`, sets it up and registers its functions and handlers.
    using Entry = void (*)(Game&);

    Game(const Platform& device, Settings deployment, std::uint64_t seed);

    const Platform platform;
    const Settings settings;
    GameState state;
    Random random;
    Sounds sounds;
    Scores scores;
    SaveRecord record;
    scene::Scene scene;
    Stage stage;

    // --- For features.

    void define(Screen screen, Entry entry) { entries_[screen] = entry; }

    // Runs the steps that entries share and then the screen's own entry, at once, also when that
    // screen is already shown. The clips of the old screen last until the caller has returned.
    void goTo(Screen screen);
    // Leaves for the home screen, with its music, from where `target` is forwarded to.
    void returnTo(ReturnTarget target);
    [[nodiscard]] Screen shown() const { return shown_; }

    // Registers a per-frame function of the screen being shown. It stays registered, but acts only
    // until the next go-to, so it may hold on to the screen's clips.
    void everyTick(std::string_view id, std::function<void()> function);

    // Runs `work` once in the next frame, after the per-frame functions registered before it; or
    // at once if a screen is entered first, or before the game saves if it is left or goes to the
    // background.
    void inNextFrame(std::string_view id, std::function<void()> work);
    // Whether work left for the next frame has not been done yet.
    [[nodiscard]] bool hasWorkDue() const { return !due_.empty(); }
    // Runs `work` once as the screen shown is left for another, or before the game saves if it is
    // left or goes to the background.
    void onLeaving(std::string_view id, std::function<void()> work);

    // A button's handler that plays the click and then acts.
    [[nodiscard]] scene::Action clicking(scene::Action action);

    // --- For hosts.

    // One of the 30 frames of a second. Does nothing in the background.
    void tick();
    void deactivate();
    void activate();
    [[nodiscard]] bool inFront() const { return inFront_; }
    // The app is about to exit in good order.
    void leave();

private:
    void doWhatIsDue();

    std::map<Screen, Entry> entries_;
    std::map<std::string, std::function<void()>, std::less<>> due_;  // in the next frame, by id
    std::map<std::string, std::function<void()>, std::less<>> onLeaving_;  // as the screen is left
    Screen shown_ = Screen::Boot;
    Int visit_ = 0;
    bool inFront_ = true;
};

}  // namespace mirakosu
