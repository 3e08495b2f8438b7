#include "shell/saving.h"

#include <string>
#include <utility>

namespace mirakosu {
namespace {

constexpr std::string_view saveRecovered =
    "Your save was damaged, so the copy before it was loaded. The damaged file has been kept.";
constexpr std::string_view saveLost =
    "Your save was damaged and no good copy was found, so a new game begins. "
    "The damaged file has been kept.";

// What the player is told when the device refuses the progress, by the reason that it gives.
std::string refusalNotice(Storage::Outcome outcome) {
    static constexpr std::pair<Storage::Outcome, std::string_view> causes[] = {
        {Storage::Outcome::NoRoom, "there is no room left on the disk"},
        {Storage::Outcome::TooLarge, "it has grown past the largest file this system allows"},
        {Storage::Outcome::NotAllowed, "the game is not allowed to write to its folder"},
        {Storage::Outcome::DiskError, "the disk reported a fault"},
    };
    constexpr std::string_view goingOn = " The game will keep trying.";
    for (const auto& [reason, cause] : causes) {
        if (reason == outcome) {
            return "Your progress could not be saved: " + std::string(cause) + "." +
                   std::string(goingOn);
        }
    }
    return "Your progress could not be saved just now." + std::string(goingOn);
}

// A refused write leaves the request pending, to be tried again a second later.
class Autosave {
public:
    explicit Autosave(Game& game) : game_(game) {}

    void operator()() {
        GameState& state = game_.state;
        if (state.savegame != Request::Pending || !state.tutorialFinished()) return;
        // A record holds all that a tap did or none of it: a reset's gems and the reset together.
        if (game_.hasWorkDue()) return;
        if (failing_ && --ticksToRetry_ > 0) return;

        const Storage::Outcome outcome = game_.record.save(state);
        const bool saved = outcome == Storage::Outcome::Taken;
        if (saved) state.savegame = Request::Idle;
        if (!saved && !failing_) game_.stage.tell(refusalNotice(outcome));
        failing_ = !saved;
        ticksToRetry_ = scene::ticksPerSecond;
    }

private:
    Game& game_;
    bool failing_ = false;
    int ticksToRetry_ = 0;
};

Storage::Outcome writeWhatMayBeKept(Game& game) {
    if (game.state.tutorialFinished()) return game.record.save(game.state);
    if (!game.record.isUsed()) return game.record.flushReset();

    // A replayed tutorial is not taken up again at the next start.
    Progress progress = game.state;
    progress.tutorial = finishedTutorial;
    return game.record.save(progress);
}

}  // namespace

void defineAutosave(Game& game) {
    game.scene.loops.define("loopsave", Autosave(game));
}

void loadProgress(Game& game) {
    const Storage::Condition condition = game.record.open();
    if (condition == Storage::Condition::Recovered) game.stage.tell(saveRecovered);
    if (condition == Storage::Condition::Lost) game.stage.tell(saveLost);

    static_cast<Progress&>(game.state) = game.record.load();
    if (game.record.isUsed()) game.platform.process.trace("data loaded");
}

void saveOnLeaving(Game& game) {
    if (!game.record.isOpen()) return;
    const bool written = writeWhatMayBeKept(game) == Storage::Outcome::Taken;
    if (game.record.settle() && written) return;

    game.platform.process.trace("progress could not be saved");
    game.state.requestSave();
}

}  // namespace mirakosu
