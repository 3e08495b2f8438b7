#pragma once

#include <array>
#include <string>

#include "shell/state/game_state.h"

namespace mirakosu::panels {

// What one step of an objective asks for, and how far the player has come.
struct Goal {
    std::string words;
    Int have = 0;
    Int need = 0;
};

// A row of the free-gem panel that pays again and again, a step at a time.
struct Objective {
    Int flag;  // its member of `cangem`
    Int row;
    GemRequest request;
    Int gems;
    Int& (Progress::*step)();
    Int lastStep;
    Goal (*goalAt)(const GameState& state, Int step);
    const char* finalWords;
};

// Collecting cases, clearing quests and winning raids.
const std::array<Objective, 3>& objectives();

}  // namespace mirakosu::panels
