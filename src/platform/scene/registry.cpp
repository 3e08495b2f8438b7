/*
 * Keeps functions by id and runs the registered ones from a copy of the list, so they may change
 * the registry meanwhile. Entries are never erased and map nodes do not move, which keeps the
 * plain pointers in both lists valid.
 */
#include "platform/scene/registry.h"

#include <algorithm>

namespace mirakosu::scene {

Registry::Entry& Registry::entry(std::string_view id) {
    return entries_.try_emplace(std::string(id), Entry{std::string(id)}).first->second;
}

void Registry::define(std::string_view id, std::function<void()> function) {
    entry(id).function = std::make_shared<std::function<void()>>(std::move(function));
}

void Registry::add(std::string_view id) {
    Entry* added = &entry(id);
    if (std::ranges::find(registered_, added) == registered_.end()) registered_.push_back(added);
}

void Registry::remove(std::string_view id) {
    Entry* removed = &entry(id);
    std::erase(registered_, removed);
    // Blanks the slot instead of erasing it, because run() may be iterating over this list.
    std::replace(running_.begin(), running_.end(), removed, static_cast<Entry*>(nullptr));
}

void Registry::run() {
    running_ = registered_;
    for (const Entry* next : running_) {
        if (next == nullptr) continue;
        // An id that is registered but not yet defined is passed over.
        if (const auto function = next->function) (*function)();
    }
}

std::vector<std::string> Registry::order() const {
    std::vector<std::string> ids;
    ids.reserve(registered_.size());
    for (const Entry* next : registered_) ids.push_back(next->id);
    return ids;
}

}  // namespace mirakosu::scene
