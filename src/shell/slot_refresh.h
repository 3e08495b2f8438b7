#pragma once

#include "shell/state/game_state.h"

namespace mirakosu {

// Serves `refreshunit`: holds levels within their bounds and copies each squad slot's unit.
void refreshSlots(GameState& state);

}  // namespace mirakosu
