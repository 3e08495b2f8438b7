/*
 * Runs the life of the game: screen changes, per-frame functions, postponed work and the moves to
 * and from the background. goTo is the centre of it: it settles postponed work, moves the shared
 * state on and then calls the new screen's entry, which may itself call goTo.
 */
#include "shell/game.h"

#include <utility>

#include "shell/lifecycle.h"
#include "shell/saving.h"

namespace mirakosu {

// Members are built in the order the class declares them, so platform, settings and state must
// stay ahead of sounds, scores and record, and scene ahead of stage.
Game::Game(const Platform& device, Settings deployment, std::uint64_t seed)
    : platform(device),
      settings(std::move(deployment)),
      random(seed),
      sounds(platform.audio, state),
      scores(platform.games, settings.gamesServiceIds),
      record(platform.storage),
      stage(scene.root) {}

void Game::goTo(Screen screen) {
    // Due work may use the old screen's clips, so it runs before the stage is prepared.
    doWhatIsDue();
    const ScreenRow& row = rowOf(screen);
    shown_ = screen;
    ++visit_;
    state.mapx = row.id.value_or(state.mapx);
    if (row.has(ResetsReturn)) state.backx = ReturnTarget::Home;
    stage.prepareFor(row);
    if (state.app == Flag::On) platform.ads.hideBanner();
    if (const Entry entry = entries_[screen]) entry(*this);
}

void Game::returnTo(ReturnTarget target) {
    state.musicplay = Music::Restart;
    state.backx = target;
    goTo(Screen::Home);
}

void Game::everyTick(std::string_view id, std::function<void()> function) {
    scene.loops.define(id, [this, visit = visit_, mapx = state.mapx, act = std::move(function)] {
        // A new visit silences the function even when the same screen is entered again; a changed
        // mapx does so without any goTo.
        if (visit_ == visit && state.mapx == mapx) act();
    });
    scene.loops.add(id);
}

void Game::inNextFrame(std::string_view id, std::function<void()> work) {
    due_.insert_or_assign(std::string(id), std::move(work));
    scene.loops.define(id, [this, name = std::string(id)] {
        scene.loops.remove(name);
        // Taking the work out before running it lets it queue itself again under the same id.
        if (auto due = due_.extract(name)) due.mapped()();
    });
    scene.loops.add(id);
}

void Game::onLeaving(std::string_view id, std::function<void()> work) {
    onLeaving_.insert_or_assign(std::string(id), std::move(work));
}

void Game::doWhatIsDue() {
    // Each map is emptied before its work runs, so a goTo made by that work cannot run it twice.
    for (auto& [id, work] : std::exchange(due_, {})) {
        scene.loops.remove(id);
        work();
    }
    for (auto& [id, work] : std::exchange(onLeaving_, {})) work();
}

scene::Action Game::clicking(scene::Action action) {
    return [this, act = std::move(action)] {
        sounds.click();
        act();
    };
}

void Game::tick() {
    if (inFront_) scene.tick();
}

void Game::deactivate() {
    inFront_ = false;
    scene.cancelTouch();
    doWhatIsDue();
    handleDeactivate(*this);
}

void Game::activate() {
    handleActivate(*this);
    inFront_ = true;
}

void Game::leave() {
    doWhatIsDue();
    saveOnLeaving(*this);
}

}  // namespace mirakosu
