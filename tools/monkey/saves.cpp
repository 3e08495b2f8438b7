/*
 * Builds random starting saves. Both kinds draw from the caller's dice, so the order of the draws
 * is part of what a seed means: adding, removing or moving one changes the saves, and the play
 * after them, for the same seed. An odd save is a rich one with some fields overwritten.
 */
#include "monkey/saves.h"

#include <limits>

#include "data/raid_stages.h"
#include "data/units.h"
#include "shell/state/fields.h"

namespace mirakosu::monkey {
namespace {

// The low end, the high end, just short of it, or anything between.
Int within(Dice& dice, Int low, Int high) {
    const Int choices[] = {low, high, high - 1, dice.between(low, high), dice.between(low, high)};
    return dice.oneOf(choices);
}

void fillRoster(Progress& progress, Dice& dice) {
    constexpr Int topLevels[] = {5, 100, maxUnitLevel};
    const Int topLevel = dice.oneOf(topLevels);
    for (Int unit = 1; unit <= unitCount; ++unit) progress.c[unit] = within(dice, 0, topLevel);
    for (Int slot = 1; slot <= slotCount; ++slot) {
        // No squad holds a unit twice.
        constexpr Int share = unitCount / squadSize;
        // The remainder gives neighbouring slots separate bands of units. With 50 units and squads
        // of 5, say, slots 1 to 5 would draw from 11-20, 21-30, 31-40, 41-50 and 1-10.
        progress.unit[slot] = (slot % squadSize) * share + dice.between(1, share);
        // The level may have been drawn as 0. Levels must be filled before slots, or they would
        // overwrite this.
        liftFromZero(progress.c[progress.unit[slot]]);
    }
    progress.squad = dice.between(1, squadCount);
}

Int oddValue(Dice& dice) {
    using Whole = std::numeric_limits<Int>;
    constexpr Int values[] = {
        0, -1, -1000, 3, 7, 181, 1000, Int{1} << 31, Int{1} << 53, Whole::max(), Whole::min(),
    };
    return dice.oneOf(values);
}

}  // namespace

Progress richProgress(Dice& dice) {
    Progress progress = Progress::newGame();
    progress.firsttime = SaveUse::Used;
    progress.tutorial = finishedTutorial;
    fillRoster(progress, dice);
    for (Int stage = 1; stage <= raidStageCount; ++stage) {
        progress.stage[stage] = within(dice, 1, maxRaidLevel);
    }
    for (const Skill& skill : skills)
        progress.skillLevel(skill.number) = within(dice, 1, skill.cap);
    progress.gems() = within(dice, 0, 500);
    progress.earnChocolates(within(dice, 0, 100'000));
    progress.playerLevel() = within(dice, 1, 200);
    progress.skillPoints() = within(dice, 0, 20);
    progress.questProgress() = within(dice, 1, 61);
    progress.eventProgress() = within(dice, 0, 5);
    progress.commonpulls = within(dice, 0, 10'000);
    return progress;
}

Progress oddProgress(Dice& dice) {
    Progress progress = richProgress(dice);
    constexpr Int rarities[] = {1, 3, 10, 40};
    // Drawn once for the whole save, so that some saves are odd nearly throughout and others in a
    // few fields.
    const Int rarity = dice.oneOf(rarities);
    for (const Field& field : savedFields(progress)) {
        if (dice.oneIn(rarity)) field.set(oddValue(dice));
    }
    // Anything else here would only start a new game.
    progress.firsttime = SaveUse::Used;
    return progress;
}

}  // namespace mirakosu::monkey
