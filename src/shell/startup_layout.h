/*
 * Declares the layouts that fill `screen` with clips but attach no handlers.
 */
#pragma once

#include "platform/scene/clip.h"

namespace mirakosu {

void layOutBoot(scene::Clip& screen);
void layOutTitle(scene::Clip& screen);

}  // namespace mirakosu
