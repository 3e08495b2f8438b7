/*
 * Declares the options page's builder and the confirm dialogs' views.
 */
#pragma once

#include "platform/scene/clip.h"

namespace mirakosu::panels {

enum class ConfirmView : Int { Hidden = 1, Reset, Exit };

void layOutOptions(scene::Clip& page);

}  // namespace mirakosu::panels
