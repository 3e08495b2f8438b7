#pragma once

#include <array>
#include <filesystem>

#include "platform/desktop/render/raster.h"
#include "platform/desktop/render/typeface.h"

namespace mirakosu::desktop {

// How finely a text's letters are drawn before they are averaged down.
enum class Detail {
    Fine,
    // For a text that is growing or shrinking, which the eye cannot follow as closely.
    Rough,
};

// Draws texts. Letters are drawn large and averaged down, so they take any size and can start
// anywhere within a pixel.
class Lettering {
public:
    explicit Lettering(const std::filesystem::path& fonts);

    Raster rasterise(const scene::Text& text, Size size, Detail detail);

private:
    std::array<Typeface, 3> typefaces_;  // by weight
};

}  // namespace mirakosu::desktop
