#pragma once

#include "shell/state/progress.h"

namespace mirakosu {

// The working values of the units screen, the level-up page, the album and the skills page.
struct RosterState {
    Int unitpage = 1;  // the case on show, on the units screen and the level-up page alike

    Request unitupdate{};
    Int selectchar = 0;             // the chosen squad position; 0 is none
    Family<Int, slotCount> select;  // the grid position that waits to be placed; 0 is none

    Flag fromcase = Flag::Off;  // the level-up page leads back to the case choice
    Request levelwithchoco{};
    Request pickswitch{};
    Int pickchar = 0;
    Int chocorare = 0;  // price factor
    Int chocoreq = 0;   // price

    Int collepage = 0;
    Int collepagemax = 0;

    Request resetskills{};
};

}  // namespace mirakosu
