#pragma once

#include <array>

#include "data/quest_stages.h"

namespace mirakosu {

// The reward box of a result panel. Those of a run follow one another, tier by tier.
enum class RewardBox : Int {
    None = 1,
    RaidMilestone = 2,
    FirstRunTier = 2,
    FirstQuestClear = 7,
    FirstEventClear = 8,
};

constexpr Int gemsIn(RewardBox box) {
    constexpr std::array<Int, 8> gems{
        0, 2, 4, 6, 8, 10, firstClearGems(1), firstClearGems(eventQuest)};
    return gems.at(number(box) - 1);
}

constexpr Int levelsPerRaidMilestone = 10;
constexpr Int lastRaidMilestone = 2300;

constexpr RewardBox raidReward(Int levelWon) {
    const bool milestone =
        levelWon > 0 && levelWon <= lastRaidMilestone && levelWon % levelsPerRaidMilestone == 0;
    return milestone ? RewardBox::RaidMilestone : RewardBox::None;
}

constexpr Int bossesPerRunTier = 50;
constexpr Int runTiers = 5;

// A run that goes beyond the last tier pays nothing.
constexpr RewardBox runReward(Int defeated) {
    const Int tier = defeated / bossesPerRunTier;
    if (tier < 1 || tier > runTiers) return RewardBox::None;
    return RewardBox{number(RewardBox::FirstRunTier) + tier - 1};
}

// What every clear of an event stage, 1 to 5, pays before the boost.
constexpr Int eventChocolates(Int stage) {
    constexpr std::array<Int, stagesPerQuest> chocolates{200, 400, 600, 1000, 1400};
    return chocolates.at(stage - 1);
}

// From this player level on, a clear brings no experience.
constexpr Int lastEarningLevel = 999;

// A run earns its achievement by going beyond this.
constexpr Int runAchievementBosses = 100;

}  // namespace mirakosu
