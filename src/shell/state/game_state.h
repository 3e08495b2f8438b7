#pragma once

#include "shell/state/battle_setup_state.h"
#include "shell/state/battle_state.h"
#include "shell/state/gacha_state.h"
#include "shell/state/progress.h"
#include "shell/state/roster_state.h"
#include "shell/state/shell_state.h"

namespace mirakosu {

// Everything that the game knows. Features never call one another: they meet here.
// The initial values are the boot defaults. A new field is also listed in fields.cpp.
struct GameState : Progress, ShellState, GachaState, RosterState, BattleSetupState, BattleState {};

}  // namespace mirakosu
