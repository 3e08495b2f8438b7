#pragma once

#include "monkey/dice.h"
#include "shell/state/progress.h"

namespace mirakosu::monkey {

// A save that long play could have led to, often with values right at their limits.
Progress richProgress(Dice& dice);

// The same with a few fields, or a great many, holding what no play would put there.
Progress oddProgress(Dice& dice);

}  // namespace mirakosu::monkey
