#pragma once

#include "data/codes.h"

// The endless line of bosses in Time Attack and Survival, by the number defeated so far.
namespace mirakosu {

struct RunBossStats {
    Int hp;
    Int hitBase;
};

RunBossStats runBossStats(Int defeated);

// Some neighbouring prizes of each of the first ten cases.
struct RunBossPool {
    Int firstPrize;
    Int prizes;

    [[nodiscard]] Int size() const;
    // Its units are numbered from 1, by case and then by prize.
    [[nodiscard]] Int unitNumbered(Int draw) const;
};

RunBossPool runBossPool(Int defeated);

Element runBossElement(Int unit);

}  // namespace mirakosu
