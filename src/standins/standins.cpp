#include "standins/standins.h"

namespace mirakosu::standins {

Standins::Standins(Device device, const Settings& settings, std::uint64_t seed)
    : records(device.records),
      games(scene.root.add("games"), records, settings.gamesServiceIds),
      shareSheet(scene.root.add("share"), std::move(device.copyToClipboard)),
      browser(scene.root.add("link"), std::move(device.openInBrowser)),
      ads(scene.root.add("ad"), settings.ads, seed) {
    // Scores come in bunches: one write takes all of a tick's.
    scene.loops.define("flushrecords", [this] { records.flush(); });
    scene.loops.add("flushrecords");
}

}  // namespace mirakosu::standins
