#pragma once

#include "data/cases.h"
#include "platform/scene/clip.h"

namespace mirakosu::gacha {

// The tray that holds the prize list between spins, and the prizes won so far during one.
constexpr scene::Rect prizeTray{20, 484, 1240, 128};
constexpr double traySlotSize = 94;

constexpr scene::Point traySlot(Int slot) {
    return {93 + 121.5 * static_cast<double>(slot - 1), 549};
}

constexpr scene::Rect spinButtonArea{480, 624, 320, 84};

void layOutCapsuleGame(scene::Clip& screen, const Case& row);

}  // namespace mirakosu::gacha
