#pragma once

#include "data/cases.h"
#include "platform/scene/clip.h"

namespace mirakosu::gacha {

enum class AwardView : Int { Closed = 1, Spinning, Prize };

// Adds the panel `award` over the machine.
void layOutAward(scene::Clip& screen, const Case& row);

}  // namespace mirakosu::gacha
