#pragma once

#include "platform/audio.h"
#include "platform/http.h"
#include "platform/services.h"
#include "platform/storage.h"

namespace mirakosu {

// All that the game asks of a device. A port supplies these, draws the scene and feeds in ticks,
// touches and lifecycle events.
struct Platform {
    Audio& audio;
    Storage& storage;
    Http& http;
    GamesService& games;
    Ads& ads;
    ShareSheet& shareSheet;
    Browser& browser;
    Process& process;
};

}  // namespace mirakosu
