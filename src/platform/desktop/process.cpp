#include "platform/desktop/process.h"

#include <csignal>

#include "platform/desktop/device/disk.h"
#include "platform/desktop/render/renderer.h"

namespace mirakosu::desktop {

void prepareProcess() {
    shareOneHeap();
    refuseWritesPastSizeLimit();
    // A shell starts background jobs with SIGINT ignored, and SDL would leave it so.
    std::signal(SIGINT, SIG_DFL);
}

}  // namespace mirakosu::desktop
