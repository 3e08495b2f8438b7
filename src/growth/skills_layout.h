#pragma once

#include "platform/scene/clip.h"

namespace mirakosu::growth {

void layOutSkills(scene::Clip& screen);

}  // namespace mirakosu::growth
