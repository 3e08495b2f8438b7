/*
 * Declares the builder of the unit card's open page, which leaves its texts blank.
 */
#pragma once

#include "platform/scene/clip.h"

namespace mirakosu::catalogue {

void layOutUnitCard(scene::Clip& page);

}  // namespace mirakosu::catalogue
