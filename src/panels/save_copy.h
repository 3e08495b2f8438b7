#pragma once

#include "data/transfer.h"
#include "shell/state/progress.h"

namespace mirakosu::panels {

// The fields of a save that travel between devices.
TransferFieldSet copyOf(Progress& progress);

// Overwrites those fields, and leaves the others as they are.
void applyCopy(Progress& progress, const TransferFieldSet& copy);

}  // namespace mirakosu::panels
