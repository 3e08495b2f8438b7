/*
 * Lays out the menu and its quit question, whose actions menu.cpp adds.
 */
#pragma once

#include "platform/scene/clip.h"

namespace mirakosu::battle {

void layOutMenu(scene::Clip& page);
void layOutQuitConfirm(scene::Clip& page);

}  // namespace mirakosu::battle
