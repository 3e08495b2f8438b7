#pragma once

#include "platform/number.h"

namespace mirakosu {

// Pages, squads and the like are numbered from 1 and wrap around.
constexpr Int pageAfter(Int page, Int count) {
    return page + 1 > count ? 1 : page + 1;
}

constexpr Int pageBefore(Int page, Int count) {
    return page - 1 < 1 ? count : page - 1;
}

// One of the two.
using Turn = Int (*)(Int page, Int count);

}  // namespace mirakosu
