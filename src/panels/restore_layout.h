#pragma once

#include "data/transfer.h"
#include "platform/scene/clip.h"

namespace mirakosu::panels {

enum class KeyView : Int { Up = 1, Pressed };
enum class OutcomeView : Int { Success = 1, Failure };

void layOutRestore(scene::Clip& page);

}  // namespace mirakosu::panels
