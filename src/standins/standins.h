#pragma once

#include <cstdint>

#include "platform/scene/scene.h"
#include "standins/handovers.h"
#include "standins/house_ads.h"
#include "standins/local_games.h"

namespace mirakosu::standins {

// What the stand-ins themselves need of the device.
struct Device {
    Storage& records;
    Handover copyToClipboard;
    Handover openInBrowser;
};

// A phone's services, for a device that has none. They show themselves in a scene of their own,
// which the host ticks, draws over the game and offers each touch first.
struct Standins {
    Standins(Device device, const Settings& settings, std::uint64_t seed);
    ~Standins() { records.flush(); }

    scene::Scene scene;
    LocalRecords records;
    LocalGames games;
    ClipboardShare shareSheet;
    AnnouncedBrowser browser;
    HouseAds ads;
};

}  // namespace mirakosu::standins
