#pragma once

#include <array>

#include "platform/scene/clip.h"
#include "shell/state/game_state.h"

namespace mirakosu::battle {

// A button that leaves a result panel.
struct Exit {
    const char* name;
    const char* words;
    const char* icon;
    ReturnTarget target;
};
using Exits = std::array<Exit, 3>;

// The view of `highbt` on which it lights no exit.
constexpr Int noHighlight = 5;

void layOutRaidWin(scene::Clip& page, const GameState& state, const Exits& exits);
void layOutDefeat(scene::Clip& page, const GameState& state, const Exits& exits);
void layOutRunOver(scene::Clip& page, const GameState& state, Int bestBefore, const Exits& exits);
void layOutQuestClear(scene::Clip& page, const GameState& state, const Exits& exits);

scene::Clip& layOutRankButton(scene::Clip& holder);

}  // namespace mirakosu::battle
