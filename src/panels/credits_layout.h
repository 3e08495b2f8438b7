/*
 * Builds the credits dialog, with its close button, on a page.
 */
#pragma once

#include "platform/scene/clip.h"

namespace mirakosu::panels {

void layOutCredits(scene::Clip& page);

}  // namespace mirakosu::panels
