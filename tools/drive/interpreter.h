/*
 * Turns a line of text into an action on the player and a JSON reply. run() is the way in, and the
 * private handlers share one signature: they take a list of words and return nothing. The short
 * ones pass straight on to the player, the game or the HTTP client.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "drive/player.h"
#include "platform/desktop/device/curl_http.h"
#include "platform/desktop/render/renderer.h"
#include "shell/state/fields.h"

namespace mirakosu::drive {

// Carries out the script's commands, one line at a time. docs/drive.md lists them.
class Interpreter {
public:
    Interpreter(Player& player, desktop::CurlHttp& http);

    // The reply to one line.
    nlohmann::json run(const std::string& line);

private:
    using Words = std::vector<std::string>;
    struct Command;

    static const Command& commandNamed(const std::string& name);
    [[nodiscard]] const Field& field(const std::string& name) const;

    void tick(const Words& words);
    // This and the next two read the first word, so the list must not be empty. The player throws
    // Refusal if that clip is absent, hidden or out of reach.
    void tap(const Words& words) { player_.tap(words[0]); }
    void press(const Words& words) { player_.press(words[0]); }
    void release(const Words& words) { player_.release(words[0]); }
    void touch(const Words& words);
    void get(const Words& words);
    void set(const Words& words);
    void goTo(const Words& words);
    void describe(const Words& words);
    void listControls(const Words& words);
    void listLoops(const Words& words);
    void queueDraws(const Words& words);
    void background(const Words& /*none*/) { game_.deactivate(); }
    void foreground(const Words& /*none*/) { game_.activate(); }
    void key(const Words& words);
    void awaitNetwork(const Words& /*none*/) { http_.waitAll(); }
    void handOverLog(const Words& words);
    void shoot(const Words& words);

    // These three are references, so their targets must outlive the interpreter. runScript()
    // declares it last, which destroys it first.
    Player& player_;
    Game& game_;
    desktop::CurlHttp& http_;
    std::vector<Field> fields_;
    std::optional<desktop::Renderer> renderer_;
    nlohmann::json reply_;
};

}  // namespace mirakosu::drive
