#pragma once

#include <span>

#include "platform/desktop/render/sprite.h"

namespace mirakosu::desktop {

// Paints the sprites, back to front over the colour of the bars, within `damage` only.
void paint(std::span<const Sprite> sprites, const Region& damage, const Canvas& canvas);

}  // namespace mirakosu::desktop
