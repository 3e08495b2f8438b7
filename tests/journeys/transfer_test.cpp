/*
 * Moves a save between devices over real HTTP and checks that a failed transfer leaves the save
 * alone. A Device joins a data folder, a network client and a player; its play method waits for
 * the network after each tap. The first and last tests talk to a server process, the others to a
 * listener that sends prepared bytes or stays silent. Saves are compared as whole field sets made
 * by copyOf, so a change in any transferred field shows.
 */
#include <thread>

#include <gmock/gmock.h>

#include "drive/player.h"
#include "panels/save_copy.h"
#include "panels/upload_layout.h"
#include "platform/desktop/device/curl_http.h"
#include "platform/desktop/device/save_file.h"
#include "shell/save_record.h"
#include "support/listener.h"
#include "support/sample_copy.h"
#include "support/scratch_folder.h"
#include "support/server_process.h"

namespace mirakosu {
namespace {

using namespace std::chrono_literals;

// One run of the game on a real data folder and a real network, started as far as its title.
struct Device {
    Device(const ScratchFolder& folder, const std::string& server,
           std::chrono::milliseconds patience = 15s)
        : file(folder.path(), {SaveRecord::keys(), SaveRecord::useKey}),
          http(patience),
          player(file, http, {.transferServer = server}, 1) {
        player.tap("opening");
    }

    void play(std::initializer_list<const char*> controls) {
        // A tap may send a request. Waiting for its answer and then ticking lets the game act on
        // the reply before the next control is tapped.
        for (const char* control : controls) {
            player.tap(control);
            http.waitAll();
            player.tick();
        }
    }

    void keyIn(const std::string& number) {
        play({"restoreebt"});
        for (const char digit : number) {
            // The number may come straight from the screen, grouped with commas, and the keypad is
            // given digits only.
            if (digit != ',') player.tap(std::string("numbt") + digit);
        }
        player.tick();
    }

    GameState& state() const { return player.game->state; }
    std::string text(const char* path) const { return *player.clip(path).text(); }

    // The player is built from the file and the client, so both must be declared before it; they
    // are then also destroyed after it.
    desktop::SaveFile file;
    desktop::CurlHttp http;
    drive::Player player;
};

TEST(TransferJourney, ASaveMovesToAnotherDeviceThroughAServerThatWasKilled) {
    const ScratchFolder oldPhone;
    const ScratchFolder newPhone;
    const ScratchFolder host;
    ServerProcess server(host.path() / "saves.db");

    // The sender's address ends in a slash and the receiver's does not, so both forms have to
    // work.
    Device sender(oldPhone, server.url() + "/");
    sender.play({"touchx", "skiptutorialbt", "claimticketsbt", "shownews.closebt", "freegemsbt",
                 "claimbt1", "freegems.closebt", "optionsbt", "voicebt", "transferbtz"});
    // Taken before the upload, after every tap that changes what is to be sent.
    TransferFieldSet expected = panels::copyOf(sender.state());
    sender.play({"transferbt"});
    ASSERT_TRUE(sender.player.clip("numx").visible);

    // SIGKILL leaves the process no chance to finish anything, so the copy must be in the database
    // by the time the number is on show.
    server.stop(SIGKILL);
    const ServerProcess restarted(host.path() / "saves.db");
    {
        Device receiver(newPhone, restarted.url());
        receiver.keyIn("123456789");
        receiver.play({"restorebt"});
        EXPECT_EQ(receiver.text("datax"), "Data Transfer Fail");
        receiver.play({"resultx", "closebt"});

        receiver.keyIn(sender.text("numx"));
        receiver.play({"restorebt"});
        EXPECT_EQ(receiver.text("datax"), "Data Transfer Success");
    }

    const Device nextDay(newPhone, restarted.url());
    // The one field that is expected to differ from the sender's copy after the move.
    expected[transferIndex("o94")] = 1;
    EXPECT_EQ(nextDay.state().gems(), 110);
    EXPECT_EQ(panels::copyOf(nextDay.state()), expected);
}

std::string replyWith(const std::string& body, const std::string& status = "200 OK") {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

// A sample copy with one field replaced, so a refusal can only be down to that field.
std::string copyWith(std::string_view key, Int value) {
    TransferFieldSet copy = sampleCopy();
    copy[transferIndex(key)] = value;
    return restoreReply(copy);
}

// Asks for a copy, and expects the notice to show and the save to stay as it was.
void expectRestoreToChangeNothing(Device& device) {
    device.keyIn("123456789");
    // Taken after the number is keyed in, so that only the restore itself lies between the two
    // copies.
    const TransferFieldSet before = panels::copyOf(device.state());
    device.play({"restorebt"});
    EXPECT_EQ(panels::copyOf(device.state()), before);
    EXPECT_EQ(device.state().fails, 4);
    EXPECT_EQ(device.state().savegame, Request::Idle);
    EXPECT_TRUE(device.player.clip("noreply").visible);
    EXPECT_EQ(device.player.clip("resultx").view(), 1);
}

TEST(TransferJourney, CutGarbledAndHostileRepliesChangeNothing) {
    const std::string good = restoreReply(sampleCopy());
    // Leaves room for a bad field to stand in for the first one, without making it a duplicate.
    const std::string withoutFirstField = good.substr(good.find('&') + 1);
    const std::pair<const char*, std::string> replies[] = {
        {"hung up", ""},
        {"cut short", replyWith(good).substr(0, good.size() / 2)},
        {"cut, with no length to tell",
         "HTTP/1.1 200 OK\r\n\r\n" + good.substr(0, good.size() - 1)},
        {"an error status", replyWith(good, "500 Oops")},
        {"too many misses", replyWith(restoreReply(std::nullopt), "429 Too Many Requests")},
        {"a hotel's login page", replyWith("<html><body>Welcome, guest</body></html>")},
        {"no copy", replyWith("systemResult=2")},
        {"a field missing", replyWith(withoutFirstField)},
        {"a field that is no number", replyWith("xhighscore1=lots&" + withoutFirstField)},
        {"a field twice", replyWith("xo3=999&" + good)},
        {"a broken escape", replyWith("x=%zz&" + good)},
        {"a squad that is none", replyWith(copyWith("squad", 7))},
        {"a slot that holds no unit", replyWith(copyWith("unit30", 181))},
        {"an unknown result", replyWith("systemResult=9")},
        {"endless", replyWith(good + "&x=" + std::string(2'000'000, '9'))},
    };
    for (const auto& [what, bytes] : replies) {
        SCOPED_TRACE(what);
        const ScratchFolder folder;
        Listener server;
        // The device blocks in waitAll until it is answered, so the answer must come from another
        // thread. That thread is declared after the server and joins when destroyed, so the server
        // outlives it.
        const std::jthread answering(
            [&server, &reply = bytes] { server.answer(restoreForm(123'456'789), reply); });
        Device device(folder, server.url);
        expectRestoreToChangeNothing(device);
    }
}

TEST(TransferJourney, AServerThatIsTooSlowChangesNothing) {
    const ScratchFolder folder;
    const Listener silent;
    // The listener is never told to answer, so the wait runs out after 50 ms instead of the usual
    // 15 s.
    Device device(folder, silent.url, 50ms);
    expectRestoreToChangeNothing(device);

    device.play({"closebt", "touchx", "skiptutorialbt", "claimticketsbt", "shownews.closebt",
                 "optionsbt", "transferbtz", "transferbt"});
    EXPECT_EQ(device.player.clip("transfer").view(), 3);
    EXPECT_EQ(device.state().uploadMarker(), 0);
}

TEST(TransferJourney, AnUploadThatTheServerTurnsDownSaysWhy) {
    const ScratchFolder folder;
    const ScratchFolder host;
    const ServerProcess server(host.path() / "saves.db");
    desktop::CurlHttp neighbour;  // on the same network
    // Twenty uploads under twenty different accounts, all answered before the device makes its
    // own. It is then refused for too many tries although it has made none itself.
    for (Int account = firstAccountNumber; account < firstAccountNumber + 20; ++account) {
        neighbour.post(server.url() + std::string(uploadPath), uploadForm(account, sampleCopy()),
                       [](const Http::Reply&) {});
    }
    neighbour.waitAll();

    Device device(folder, server.url());
    device.play({"touchx", "skiptutorialbt", "claimticketsbt", "shownews.closebt", "optionsbt",
                 "transferbtz", "transferbt"});
    EXPECT_EQ(device.player.clip("transfer").view(), number(panels::UploadView::Failure));
    EXPECT_EQ(device.player.clip("reason").view(), number(panels::UploadFailure::TooManyTries));
    EXPECT_EQ(device.state().uploadMarker(), 0);
}

}  // namespace
}  // namespace mirakosu
