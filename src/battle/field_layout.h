#pragma once

#include "platform/scene/clip.h"
#include "shell/state/progress.h"

namespace mirakosu::battle {

using SquadElements = Family<Element, squadSize>;

// The squad and the boss, and all that flies between them.
void layOutField(scene::Clip& screen, const SquadElements& elements);

}  // namespace mirakosu::battle
