#pragma once

#include "data/transfer.h"
#include "platform/scene/clip.h"

namespace mirakosu::panels {

enum class KeyView : Int { Up = 1, Pressed };
enum class OutcomeView : Int { Success = 1, Failure };
// Why a request brought no reply that could be used, as far as its answer tells.
enum class ReplyTrouble : Int { NoReply = 1, TooManyTries, ServerTrouble };

void layOutRestore(scene::Clip& page);

}  // namespace mirakosu::panels
