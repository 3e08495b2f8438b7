#pragma once

#include "platform/scene/clip.h"

namespace mirakosu::panels {

void layOutFreeGems(scene::Clip& page);

// Rests unseen, and plays from view 3. Its text is the amount.
void layOutGemShower(scene::Clip& shower);

}  // namespace mirakosu::panels
