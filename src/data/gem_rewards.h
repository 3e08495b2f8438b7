#pragma once

#include "platform/number.h"

namespace mirakosu {

// Gems that are paid when the player comes back to the app.
constexpr Int ratingRewardGems = 50;
constexpr Int videoRewardGems = 2;
// How long the next video waits after one is paid.
constexpr Int videoCooldownSeconds = 30;

// Gems that are claimed in the free-gem panel: the gift once, the others at every step.
constexpr Int updateGiftGems = 50;
constexpr Int collectObjectiveGems = 5;
constexpr Int questObjectiveGems = 5;
constexpr Int raidObjectiveGems = 3;

}  // namespace mirakosu
