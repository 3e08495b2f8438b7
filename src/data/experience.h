#pragma once

#include "platform/number.h"

namespace mirakosu {

// The experience that a player level needs before the next. Never below 100.
Int experienceToLeave(Int level);

}  // namespace mirakosu
