#pragma once

#include "platform/scene/clip.h"

namespace mirakosu::panels {

enum class UploadView : Int { Ready = 1, Success, Failure };
enum class BusyView : Int { Idle = 1, Busy };

// Why an upload failed, as far as the answer tells.
enum class UploadFailure : Int {
    Unreachable = 1,
    NumberTaken,
    TooManyTries,
    ServerTrouble,
    TurnedAway
};

void layOutUpload(scene::Clip& page);

}  // namespace mirakosu::panels
