#pragma once

#include <string>

#include "platform/scene/clip.h"
#include "shell/state/game_state.h"

// The current squad's number and its five units with their levels, as the units screen and squad
// select both show them.
namespace mirakosu {

struct SquadStripNames {
    std::string number;
    std::string slots;  // numbered 1 to 5
};

void showSquadStrip(scene::Clip& screen, const GameState& state, const SquadStripNames& names);

}  // namespace mirakosu
