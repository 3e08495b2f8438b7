/*
 * Builds the album's clips; the shelves per page also set its slots.
 */
#pragma once

#include "platform/scene/clip.h"

namespace mirakosu::growth {

constexpr Int casesPerAlbumPage = 3;

void layOutAlbum(scene::Clip& screen);

}  // namespace mirakosu::growth
