#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/desktop/render/crew.h"
#include "platform/desktop/render/sprite.h"

namespace mirakosu::desktop {

// Paints the sprites, back to front over the colour of the bars, within `damage` only. Damage
// that holds many pixels of sprites is shared out among the crew in bands.
void paint(std::span<const Sprite> sprites, const Region& damage, const Canvas& canvas, Crew& crew);

// Sprites painted once and kept, so that what changes above them is quick to paint again.
class Underlay {
public:
    // Brings the underlay up to date with the sprites, for a canvas of that size, and returns a
    // sprite that shows them all.
    Sprite cover(std::span<const Sprite> sprites, int width, int height, Crew& crew);

    // The next cover paints it all. The memory is kept for it.
    void forget() { sprites_.clear(); }
    [[nodiscard]] bool holdsAny() const { return !sprites_.empty(); }

private:
    std::shared_ptr<Raster> raster_;
    std::vector<Sprite> sprites_;
};

}  // namespace mirakosu::desktop
