#pragma once

#include <span>

#include "platform/number.h"

namespace mirakosu {

struct RaidBossStats {
    Int hp;
    Int hit;
};

// The same on every stage, whichever unit is drawn.
RaidBossStats raidBossStats(Int level);

// The units, in draw order, of which one guards a stage 1 to 6 at that level.
std::span<const Int> raidBosses(Int stage, Int level);

}  // namespace mirakosu
