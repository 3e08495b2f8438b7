#pragma once

#include "data/cases.h"
#include "platform/scene/clip.h"

namespace mirakosu::gacha {

enum class AwardView : Int { Closed = 1, Spinning, Prize };

void layOutAward(scene::Clip& award, const Case& row);

}  // namespace mirakosu::gacha
