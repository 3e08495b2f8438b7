/*
 * Lays a TOML file over a copy of the settings. It maps dotted names such as "ads.enabled" to
 * pointers into that copy, walks the parsed tables and looks up each entry by its dotted name. The
 * kind of slot found there picks the check that the value must pass. Settings that the file leaves
 * out keep the values passed in, and the first unusable entry throws, so a caller gets a complete
 * result or none.
 */
#include "platform/desktop/settings_file.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>
#include <variant>

#include <toml++/toml.h>

#include "platform/desktop/web_address.h"

namespace mirakosu::desktop {
namespace {

// Where a setting's value goes, and so what kind of value it takes.
struct Switch {
    bool* value;
};
struct Identifier {
    std::string* value;
};
struct Address {
    std::string* value;
};
using Slots = std::map<std::string, std::variant<Switch, Identifier, Address>>;

// The slots point into `settings`, which must outlive them. Only roles already in `settings` get a
// name, so a file can change a role's identifier but not add a role.
Slots slotsOf(Settings& settings) {
    Slots slots{
        {"links.store_page", Address{&settings.storePage}},
        {"links.social_page", Address{&settings.socialPage}},
        {"ads.enabled", Switch{&settings.ads}},
        {"ads.banner_unit", Identifier{&settings.bannerAdUnit}},
        {"ads.video_unit", Identifier{&settings.videoAdUnit}},
        {"transfer.server", Address{&settings.transferServer}},
    };
    for (auto& [role, id] : settings.gamesServiceIds.boards) {
        slots.emplace("boards." + role, Identifier{&id});
    }
    for (auto& [role, id] : settings.gamesServiceIds.achievements) {
        slots.emplace("achievements." + role, Identifier{&id});
    }
    return slots;
}

std::runtime_error faultAt(const toml::source_region& place, const std::string& what) {
    const std::string file = place.path ? *place.path : "settings";
    return std::runtime_error(file + ':' + std::to_string(place.begin.line) + ": " + what);
}

// Checked first, because value_or would quietly turn text such as "yes" into false.
void take(Switch slot, const toml::node& node, const std::string& name) {
    if (!node.is_boolean()) throw faultAt(node.source(), name + " must be true or false");
    *slot.value = node.value_or(false);
}

void take(Identifier slot, const toml::node& node, const std::string& name) {
    *slot.value = node.value_or(std::string());
    // Taken as unsigned, so that the bytes of UTF-8 letters, which may be negative as char, do not
    // count as control characters.
    const auto isControl = [](unsigned char c) { return c < ' '; };
    // A value that is not text has become empty by now, so it is refused here too.
    if (slot.value->empty() || std::ranges::any_of(*slot.value, isControl)) {
        throw faultAt(node.source(), name + " must be one line of text in quotes");
    }
}

void take(Address slot, const toml::node& node, const std::string& name) {
    *slot.value = node.value_or(std::string());
    if (!isWebAddress(*slot.value)) {
        throw faultAt(node.source(), name + " must be an http or https address in quotes");
    }
}

// The names are sorted, so if any starts with "ads.", the first one not below "ads." does.
bool isSection(const Slots& slots, const std::string& name) {
    const auto first = slots.lower_bound(name + '.');
    return first != slots.end() && first->first.starts_with(name + '.');
}

void takeAll(const Slots& slots, const toml::table& table, const std::string& prefix) {
    for (const auto& entry : table) {
        const std::string name = prefix + std::string(entry.first.str());
        const toml::node& node = entry.second;
        if (const auto slot = slots.find(name); slot != slots.end()) {
            std::visit([&](auto kind) { take(kind, node, name); }, slot->second);
        } else if (node.is_table() && isSection(slots, name)) {
            takeAll(slots, *node.as_table(), name + '.');
        } else {
            throw faultAt(node.source(), "there is no setting named " + name);
        }
    }
}

}  // namespace

Settings readSettings(const std::filesystem::path& file, Settings settings) {
    std::ifstream text(file);
    // Opening a directory as a stream can succeed on Linux, so it is ruled out separately.
    if (!text || std::filesystem::is_directory(file)) {
        throw std::runtime_error("cannot read the settings file " + file.string());
    }
    try {
        takeAll(slotsOf(settings), toml::parse(text, file.string()), "");
    } catch (const toml::parse_error& fault) {
        // Gives syntax errors the same "file:line: reason" form as the faults that takeAll throws,
        // which pass this handler untouched.
        throw faultAt(fault.source(), std::string(fault.description()));
    }
    return settings;
}

}  // namespace mirakosu::desktop
