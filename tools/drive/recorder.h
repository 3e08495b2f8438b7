#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/platform.h"

namespace mirakosu::drive {

// A call that the game made on its platform.
struct Call {
    using Argument = std::variant<std::string, Int, double, bool>;

    std::string name;
    std::vector<std::pair<std::string, Argument>> arguments;
};

// A platform that only takes notes, apart from the storage and the HTTP client that it is given.
class Recorder final : Audio, Storage, GamesService, Ads, ShareSheet, Browser, Process {
public:
    Recorder(Storage& storage, Http& http) : storage_(storage), http_(http) {}

    Platform platform();

    // Hands over the calls made since it was last asked.
    std::vector<Call> takeCalls();
    [[nodiscard]] bool exitRequested() const { return exitRequested_; }
    // Has the ad network report that an ad did not arrive.
    void failAd() const;

private:
    void playMusic(std::string_view sound, double volume) override;
    void stopMusic() override { calls_.push_back({"stop"}); }
    void playOnce(std::string_view sound) override;

    Reading read() override { return storage_.read(); }
    Outcome write(const Record& record) override;
    bool settle() override { return storage_.settle(); }

    void signIn() override { calls_.push_back({"sign_in"}); }
    void submit(const std::string& board, Int score) override;
    void unlock(const std::string& achievement) override;
    void showBoard(const std::string& board) override;
    void showBoards() override { calls_.push_back({"show_boards"}); }
    void showAchievements() override { calls_.push_back({"show_achievements"}); }

    [[nodiscard]] bool supported() const override { return true; }
    void start(const std::string& bannerUnit, std::function<void()> failed) override;
    void hideBanner() override {}
    void showVideo(const std::string& /*videoUnit*/) override { calls_.push_back({"show_ad"}); }

    void share(const std::string& text) override { calls_.push_back({"share", {{"text", text}}}); }
    void open(const std::string& url) override { calls_.push_back({"open_url", {{"url", url}}}); }
    void exit() override { exitRequested_ = true; }
    void trace(const std::string& line) override { calls_.push_back({"trace", {{"text", line}}}); }

    Storage& storage_;
    Http& http_;
    std::vector<Call> calls_;
    std::function<void()> adFailed_;
    bool exitRequested_ = false;
};

}  // namespace mirakosu::drive
