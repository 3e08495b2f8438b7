#pragma once

#include "platform/scene/clip.h"

namespace mirakosu::panels {

enum class UploadView : Int { Ready = 1, Success, Failure };
enum class BusyView : Int { Idle = 1, Busy };

void layOutUpload(scene::Clip& page);

}  // namespace mirakosu::panels
