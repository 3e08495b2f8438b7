#include "bench/veteran.h"

#include "data/units.h"
#include "platform/desktop/device/locations.h"

namespace mirakosu::bench {
namespace {

// Mega Rares, whose auras make them the dearest to draw.
constexpr Int squad[squadSize] = {130, 10, 50, 90, 180};

Progress veteranProgress() {
    Progress progress = Progress::newGame();
    progress.firsttime = SaveUse::Used;
    progress.tutorial = finishedTutorial;
    progress.gemGrantMarker() = markedDone;
    progress.ratingRewardMarker() = markedDone;
    progress.gems() = 500;
    progress.chocolateBalance() = 5000;
    progress.playerLevel() = 40;
    progress.skillPoints() = 20;
    progress.questProgress() = 30;
    for (Int unit = 1; unit <= unitCount; ++unit) progress.c[unit] = 10;
    std::ranges::copy(squad, progress.unit.begin());
    return progress;
}

}  // namespace

// Beside the build, because the temporary folder may be in memory, where a sync is free.
VeteranFolder::VeteranFolder() : ScratchFolder(desktop::assetsFolder().parent_path()) {
    desktop::SaveFile file(path(), {SaveRecord::keys(), SaveRecord::useKey});
    SaveRecord record(file);
    record.open();
    if (record.save(veteranProgress()) != Storage::Outcome::Taken)
        throw std::runtime_error("cannot write the save");
}

}  // namespace mirakosu::bench
