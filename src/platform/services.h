#pragma once

#include <functional>
#include <string>

#include "platform/number.h"

namespace mirakosu {

// Leaderboards and achievements, by their identifiers. No call reports an outcome.
class GamesService {
public:
    virtual ~GamesService() = default;

    virtual void signIn() = 0;
    virtual void submit(const std::string& board, Int score) = 0;
    virtual void unlock(const std::string& achievement) = 0;
    virtual void showBoard(const std::string& board) = 0;
    virtual void showBoards() = 0;
    virtual void showAchievements() = 0;
};

class Ads {
public:
    virtual ~Ads() = default;

    [[nodiscard]] virtual bool supported() const = 0;

    // Sets the client up with a banner, which the game keeps hidden. `failed` runs whenever an ad
    // fails to arrive.
    virtual void start(const std::string& bannerUnit, std::function<void()> failed) = 0;
    virtual void hideBanner() = 0;

    // Loads a full-screen ad and shows it, between ticks: the app is deactivated while it shows.
    virtual void showVideo(const std::string& videoUnit) = 0;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void share(const std::string& text) = 0;
};

class Browser {
public:
    virtual ~Browser() = default;

    virtual void open(const std::string& url) = 0;
};

// The running app, as the operating system sees it.
class Process {
public:
    virtual ~Process() = default;

    // Asks for an orderly exit with code 0, once the handler or tick in progress has returned.
    virtual void exit() = 0;

    // Writes a line of debug output.
    virtual void trace(const std::string& line) = 0;
};

}  // namespace mirakosu
