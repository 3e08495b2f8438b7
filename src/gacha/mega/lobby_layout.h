#pragma once

#include "platform/scene/clip.h"

namespace mirakosu::gacha {

constexpr scene::Colour megaViolet = scene::Colour::rgb(0x9b45f0);

void layOutMegaLobby(scene::Clip& screen);

// A button that starts a mega pull, with the price on its face.
scene::Clip& pullButton(scene::Clip& parent, const std::string& name, scene::Rect area,
                        std::string_view words);

}  // namespace mirakosu::gacha
