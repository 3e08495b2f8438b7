/*
 * Groups digits by putting in commas from the right, so the positions still to come do not shift.
 */
#include "data/add_comma.h"

namespace mirakosu {

std::string addComma(Int value) {
    if (value <= 0) return {};

    std::string digits = std::to_string(value);
    // 1234567 becomes 1234,567 at end 7 and 1,234,567 at end 4, then stops at 1. Three digits or
    // fewer never enter the loop.
    for (std::size_t end = digits.size(); end > 3; end -= 3) digits.insert(end - 3, 1, ',');
    return digits;
}

}  // namespace mirakosu
