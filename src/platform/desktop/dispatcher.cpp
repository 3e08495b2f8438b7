/*
 * Gives each touch to one of two scenes and ticks both, the game only while it is active. The
 * event methods finish with `updateActivity`, which compares the window and the overlay with the
 * state last told to the game, and calls the game only on a change.
 */
#include "platform/desktop/dispatcher.h"

#include <utility>

namespace mirakosu::desktop {

Dispatcher::Dispatcher(Guest game, Overlay overlay)
    : game_(std::move(game)), overlay_(std::move(overlay)) {}

void Dispatcher::setInFront(bool inFront) {
    inFront_ = inFront;
    if (!inFront_) cancelTouch();
    updateActivity();
}

void Dispatcher::tick() {
    if (!inFront_) return;
    if (gameActive_) game_.tick();
    overlay_.scene.tick();
    updateActivity();
}

void Dispatcher::press(scene::Point point) {
    touched_ = sceneAt(point);
    if (touched_ != nullptr) touched_->press(point);
    updateActivity();
}

// A touch stays with the scene where it began: closing a sheet presses nothing beneath it.
void Dispatcher::release(scene::Point point) {
    if (touched_ != nullptr && touched_ == sceneAt(point)) touched_->release(point);
    cancelTouch();
    updateActivity();
}

scene::Scene* Dispatcher::sceneAt(scene::Point point) {
    if (!inFront_) return nullptr;
    // The overlay is asked first: a point on one of its clips does not reach the game.
    if (overlay_.scene.clipAt(point) != nullptr) return &overlay_.scene;
    return gameActive_ ? &game_.scene : nullptr;
}

void Dispatcher::cancelTouch() {
    if (scene::Scene* touched = std::exchange(touched_, nullptr)) touched->cancelTouch();
}

void Dispatcher::updateActivity() {
    const bool active = inFront_ && !overlay_.displacesGame();
    if (active == gameActive_) return;

    // Stored before the call, so that a callback that comes back here finds the state already
    // current.
    gameActive_ = active;
    cancelTouch();
    (active ? game_.activate : game_.deactivate)();
}

}  // namespace mirakosu::desktop
