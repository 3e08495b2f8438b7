#pragma once

#include <optional>

#include "shell/game.h"

namespace mirakosu::gacha {

// How many of the belt's steps one tick takes, as `dblspeed` holds it.
constexpr Int normalPace = 1;
constexpr Int doublePace = 2;

// Fills the belt for show, before the first spin of a game.
void setUpBelt(Game& game);

// Sends the capsules home with new rolls, and draws how long the spin will last.
void launchBelt(Game& game);

// One tick of a spin: a cruise, and then a slow-down that ends when `timer` falls below 1.
void runBelt(Game& game);

// The prize of the first capsule that touches the pointer.
std::optional<Int> prizeAtPointer(Game& game);

}  // namespace mirakosu::gacha
