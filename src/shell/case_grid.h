#pragma once

#include <string>

#include "platform/scene/clip.h"
#include "shell/state/game_state.h"

// The ten units of the case `unitpage` in the slots `us1` to `us10`, as the units screen and the
// level-up page both show them.
namespace mirakosu {

struct CaseGridNames {
    std::string banner;
    std::string previous;
    std::string next;
};

void layOutCaseGrid(scene::Clip& screen, const CaseGridNames& names);
scene::Rect caseGridSlot(Int position);
// What the slots lie in.
constexpr scene::Rect caseGridWell{572, 152, 676, 410};
// Where the screen tells the player what to do with the grid.
constexpr scene::Rect caseGridHint{580, 570, 660, 42};

void showCaseGrid(scene::Clip& screen, const GameState& state);

// The unit at a position of the page on show, if the player owns it.
std::optional<Int> ownedUnitAt(const GameState& state, Int position);

}  // namespace mirakosu
