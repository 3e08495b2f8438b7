#pragma once

#include <cstdint>
#include <string_view>

#include "data/sounds.h"
#include "platform/number.h"

namespace mirakosu {

constexpr Int caseCount = 18;
constexpr Int prizesPerCase = 10;

// Cases of one group, 1 to 5, share their odds and scores.
using CaseGroup = Int;

struct Case {
    Int number;
    std::string_view title;
    CaseGroup group;
    Track track;
    Voice voice;
    std::uint32_t colour;
};

// The row of a case from 1 to 18.
const Case& caseNumbered(Int gachaCase);

// The unit that a case holds as its prize 1 to 10.
constexpr Int unitOfPrize(Int gachaCase, Int prize) {
    return prizesPerCase * (gachaCase - 1) + prize;
}

constexpr Int caseOfUnit(Int unit) {
    return (unit - 1) / prizesPerCase + 1;
}

}  // namespace mirakosu
