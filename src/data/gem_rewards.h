#pragma once

#include "platform/number.h"

namespace mirakosu {

// Gems that are paid when the player comes back to the app.
constexpr Int ratingRewardGems = 50;
constexpr Int videoRewardGems = 2;

}  // namespace mirakosu
