#pragma once

#include <functional>

#include "platform/scene/scene.h"

namespace mirakosu::desktop {

// The game, as its host sees it.
struct Guest {
    scene::Scene& scene;
    scene::Action tick;
    scene::Action activate;
    scene::Action deactivate;
};

// What the device shows over the game.
struct Overlay {
    scene::Scene& scene;
    // Whether it has taken the game's place in front, as an ad does.
    std::function<bool()> displacesGame;
};

// Shares ticks and touches between the game and the overlay. The game is active while the window
// is in front and the overlay has not displaced it; it hears of each change once, between ticks.
class Dispatcher {
public:
    Dispatcher(Guest game, Overlay overlay);

    void setInFront(bool inFront);
    [[nodiscard]] bool inFront() const { return inFront_; }

    void tick();
    void press(scene::Point point);
    void release(scene::Point point);

    [[nodiscard]] const scene::Clip& gameRoot() const { return game_.scene.root; }
    [[nodiscard]] const scene::Clip& overlayRoot() const { return overlay_.scene.root; }

private:
    scene::Scene* sceneAt(scene::Point point);
    void cancelTouch();
    void updateActivity();

    Guest game_;
    Overlay overlay_;
    bool inFront_ = true;
    bool gameActive_ = true;
    scene::Scene* touched_ = nullptr;  // where the touch in progress began
};

}  // namespace mirakosu::desktop
