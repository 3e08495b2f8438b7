#pragma once

#include <map>
#include <string>
#include <string_view>

namespace mirakosu {

// The games service's identifier of each leaderboard and achievement, by role. A role that is not
// listed is its own identifier.
struct GamesServiceIds {
    std::map<std::string, std::string> boards;
    std::map<std::string, std::string> achievements;

    [[nodiscard]] std::string board(const std::string& role) const;
    [[nodiscard]] std::string achievement(const std::string& role) const;
};

// What differs from one deployment of the game to the next.
struct Settings {
    std::string storePage = "https://example.com/mirakosu";
    std::string socialPage = "https://example.com/mirakosu/community";
    bool ads = true;
    std::string bannerAdUnit = "house-banner";
    std::string videoAdUnit = "house-video";
    std::string transferServer = "http://127.0.0.1:8787";
    GamesServiceIds gamesServiceIds;

    // A path on the transfer server, whose address may or may not end in a slash.
    [[nodiscard]] std::string transferUrl(std::string_view path) const;
};

}  // namespace mirakosu
