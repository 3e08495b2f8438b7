#pragma once

#include "data/cases.h"
#include "platform/scene/clip.h"

namespace mirakosu::standins {

// A full-screen promotion for a case, which unfolds and counts down over that many of its views.
scene::Clip& layOutPromotion(scene::Clip& parent, const Case& promoted, Int views);

}  // namespace mirakosu::standins
