/*
 * Works out totals and limits from the save record's fields, and builds the record of a new game.
 * The stored sum `totalwins` does not follow the raid levels by itself.
 */
#include "shell/state/progress.h"

#include <algorithm>
#include <numeric>

#include "data/raid_stages.h"
#include "data/units.h"

namespace mirakosu {

void Progress::advanceTutorial() {
    if (!tutorialFinished()) ++tutorial;
}

bool Progress::ownsAllOf(Int gachaCase) const {
    for (Int prize = 1; prize <= prizesPerCase; ++prize) {
        if (!owns(unitOfPrize(gachaCase, prize))) return false;
    }
    return true;
}

Int Progress::unitsOwned() const {
    // Ids above `unitCount` are left out even if they hold a level.
    return std::count_if(c.begin(), c.begin() + unitCount, [](Int level) { return level > 0; });
}

Int Progress::totalPulls() const {
    return commonpulls + rarepulls + superrarepulls + ultrararepulls;
}

Int Progress::raidsWon() const {
    // Raid levels start at 1, so six untouched stages sum to 6 and give 0 wins.
    return totalwins - raidStageCount;
}

// raidsWon reads this stored sum, and capRaidLevels lowers levels without touching it.
void Progress::recountWins() {
    totalwins = std::accumulate(stage.begin(), stage.begin() + raidStageCount, Int{0});
}

void Progress::capRaidLevels() {
    for (Int& level : stage) level = std::min(level, maxRaidLevel);
}

void Progress::earnChocolates(Int amount) {
    chocolateBalance() += amount;
    chocolatesEarned() += amount;
}

Progress Progress::newGame() {
    Progress fresh;
    fresh.firsttime = SaveUse::Fresh;
    fresh.squad = 1;
    fresh.tutorial = firstTutorialStep;
    fresh.stage.fill(1);
    // Every squad holds the first unit of each of the first five cases.
    for (Int slot = 1; slot <= slotCount; ++slot) {
        // Slot 7, the second of squad 2, gives (7 - 1) % 5 + 1 = case 2.
        fresh.unit[slot] = unitOfPrize((slot - 1) % squadSize + 1, 1);
    }
    for (const Int unitId : {1, 2, 11, 21, 31, 41}) fresh.c[unitId] = 1;
    for (const Int value : {1, 11, 31, 41}) fresh.o[value] = 1;
    fresh.plusFlag() = number(Flag::On);
    fresh.mutesfx = Flag::Off;
    fresh.mutemusic = Flag::Off;
    fresh.lag = 2;
    return fresh;
}

}  // namespace mirakosu
