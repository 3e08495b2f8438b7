#pragma once

#include "platform/scene/clip.h"

namespace mirakosu {

// The case that the first banner shows and opens.
constexpr Int featuredCase = 13;

void layOutHome(scene::Clip& screen);

}  // namespace mirakosu
