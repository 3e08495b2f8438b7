/*
 * Declares the builders of the top bar and nav bar.
 */
#pragma once

#include "platform/scene/clip.h"

namespace mirakosu {

void layOutTopBar(scene::Clip& bar);
void layOutNavBar(scene::Clip& bar);

}  // namespace mirakosu
