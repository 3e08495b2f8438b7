#pragma once

#include "data/transfer.h"

namespace mirakosu {

// A playable copy whose fields differ from their neighbours, and from those of the next `seed`.
inline TransferFieldSet sampleCopy(Int seed = 0) {
    TransferFieldSet copy;
    Int next = seed;
    for (Int& value : copy) value = next++ % 180 + 1;
    copy[transferIndex("squad")] = seed % 6 + 1;
    copy[transferIndex("highscore1")] = seed;
    return copy;
}

}  // namespace mirakosu
