/*
 * Declares the layout of the statistics page, whose texts start empty.
 */
#pragma once

#include "platform/scene/clip.h"

namespace mirakosu::panels {

void layOutStatistics(scene::Clip& page);

}  // namespace mirakosu::panels
