/*
 * Keeps a save and the requests under way in plain memory, where the calling code can inspect them
 * and decide how they end.
 */
#include "drive/memory_device.h"

namespace mirakosu::drive {

Storage::Outcome MemoryStorage::write(const Record& record) {
    // A refused write leaves the earlier record whole for the next read().
    if (!refuses) stored = {record};
    return refuses ? refusal : Outcome::Taken;
}

// If a key occurs twice, the first one counts.
std::optional<Int> MemoryStorage::valueOf(std::string_view key) const {
    for (const auto& [name, value] : stored.record) {
        if (name == key) return value;
    }
    return std::nullopt;
}

void ScriptedHttp::post(const std::string& url, const std::string& form, Completion done) {
    requests.push_back({url, form, std::move(done)});
}

}  // namespace mirakosu::drive
