#pragma once

#include "data/cases.h"
#include "platform/scene/clip.h"

namespace mirakosu::gacha {

// The two sheets that lie over the capsule game until they are tapped.
void layOutHelp(scene::Clip& page);
void layOutPrizeTable(scene::Clip& page, const Case& row);

}  // namespace mirakosu::gacha
