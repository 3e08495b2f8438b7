#pragma once

#include <string>

#include "platform/number.h"

namespace mirakosu {

// Digits in groups of three: 1005 gives "1,005". 0, or less, gives the empty text.
std::string addComma(Int value);

}  // namespace mirakosu
