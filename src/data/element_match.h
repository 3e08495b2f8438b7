#pragma once

#include "data/codes.h"

namespace mirakosu {

// What a unit of one element counts for against an opponent of another: 2, 0.5 or 1.
double elementMultiplier(Element unit, Element opponent);

}  // namespace mirakosu
