#pragma once

#include "drive/player.h"
#include "platform/desktop/device/curl_http.h"
#include "platform/desktop/device/save_file.h"
#include "platform/desktop/device/write_behind.h"
#include "shell/save_record.h"
#include "support/scratch_folder.h"

namespace mirakosu::bench {

// A data folder with the save of one who has finished the tutorial and owns every unit.
class VeteranFolder : public ScratchFolder {
public:
    VeteranFolder();
};

// The game on such a folder, standing on its boot screen.
struct Veteran {
    VeteranFolder folder;
    desktop::SaveFile file{folder.path(), {SaveRecord::keys(), SaveRecord::useKey}};
    desktop::WriteBehind save{file};
    desktop::CurlHttp http;
    drive::Player player{save, http, {}, 1};
};

// The taps that lead from the boot screen to a home screen with no panel open.
constexpr const char* wayHome[] = {"opening", "touchx", "shownews.closebt"};

}  // namespace mirakosu::bench
