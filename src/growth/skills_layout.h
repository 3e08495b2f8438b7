#pragma once

#include "platform/scene/clip.h"

namespace mirakosu::growth {

// The view from which a skill's `flare` plays.
constexpr Int flareView = 2;

void layOutSkills(scene::Clip& screen);

}  // namespace mirakosu::growth
