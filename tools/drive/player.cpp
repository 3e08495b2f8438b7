/*
 * Works the game by clip paths: a path leads to a clip, the clip to a point that a touch reaches,
 * and the point to the scene.
 */
#include "drive/player.h"

#include "app/app.h"
#include "platform/scene/probe.h"

namespace mirakosu::drive {

// The game is built on the recorder's platform, so the recorder must stay declared before it.
Player::Player(Storage& storage, Http& http, const Settings& settings, std::uint64_t seed)
    : recorder(storage, http), game(startGame(recorder.platform(), settings, seed)) {}

void Player::tick(Int count) const {
    // Both conditions are tested before each tick: of 5 ticks only 2 run if the second asks to
    // exit.
    for (; count > 0 && game->inFront() && !recorder.exitRequested(); --count) game->tick();
}

void Player::touch(scene::Point point) const {
    game->scene.press(point);
    game->scene.release(point);
}

Clip& Player::clip(std::string_view path) const {
    Clip* found = scene::locate(game->scene.root, path);
    if (found == nullptr) throw Refusal("there is no clip " + std::string(path));
    return *found;
}

scene::Point Player::pointOn(std::string_view path) const {
    const Clip& target = clip(path);
    if (!scene::isShown(target)) throw Refusal(std::string(path) + " is hidden");

    const auto point = scene::reach(game->scene, target);
    if (!point) throw Refusal("no touch reaches " + std::string(path));
    return *point;
}

}  // namespace mirakosu::drive
