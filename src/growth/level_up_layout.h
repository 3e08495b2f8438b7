#pragma once

#include "platform/scene/clip.h"

namespace mirakosu::growth {

// The view of `charlon` that marks no slot, and the one from which `leev` celebrates.
constexpr Int noSlotMarkedView = 11;
constexpr Int celebrationView = 3;

void layOutLevelUp(scene::Clip& screen);

}  // namespace mirakosu::growth
