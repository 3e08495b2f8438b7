/*
 * Looks up service identifiers by role and builds addresses on the transfer server.
 */
#include "platform/settings.h"

namespace mirakosu {
namespace {

std::string identifier(const std::map<std::string, std::string>& ids, const std::string& role) {
    const auto listed = ids.find(role);
    return listed == ids.end() ? role : listed->second;
}

}  // namespace

std::string GamesServiceIds::board(const std::string& role) const {
    return identifier(boards, role);
}

std::string GamesServiceIds::achievement(const std::string& role) const {
    return identifier(achievements, role);
}

std::string Settings::transferUrl(std::string_view path) const {
    // Drops every trailing slash, so `path` must bring its own: "host//" and "/save" give
    // "host/save".
    return transferServer.substr(0, transferServer.find_last_not_of('/') + 1).append(path);
}

}  // namespace mirakosu
