#include <gmock/gmock.h>

#include "drive/player.h"
#include "platform/desktop/device/curl_http.h"
#include "platform/desktop/device/record_text.h"
#include "platform/desktop/device/save_file.h"
#include "shell/save_record.h"
#include "support/scratch_folder.h"

namespace mirakosu {
namespace {

const std::string save = "mirakosusave";

// One run of the game on a data folder, from its title until it is left.
struct Launch {
    explicit Launch(const ScratchFolder& folder)
        : file(folder.path(), {SaveRecord::keys(), SaveRecord::useKey}), player(file, http, {}, 1) {
        player.tap("opening");
    }
    Launch(const Launch&) = delete;
    ~Launch() { player.game->leave(); }

    void play(std::initializer_list<const char*> controls) const {
        for (const char* control : controls) {
            player.tap(control);
            player.tick();
        }
    }

    [[nodiscard]] const GameState& state() const { return player.game->state; }
    [[nodiscard]] std::string notice() const { return *player.clip("message").text(); }

    desktop::SaveFile file;
    desktop::CurlHttp http;
    drive::Player player;
};

constexpr std::initializer_list<const char*> throughTheTutorial = {
    "touchx", "skiptutorialbt", "claimticketsbt", "shownews.closebt"};

// A new game's record, a reset's and a replayed tutorial's are all read back as the game's own.
TEST(SavingJourney, EveryRecordThatTheGameWritesIsReadBackAsItsOwn) {
    const ScratchFolder folder;
    Launch(folder).play(throughTheTutorial);
    {
        const Launch reset(folder);
        EXPECT_EQ(reset.state().tutorial, finishedTutorial);
        reset.play({"touchx", "shownews.closebt", "optionsbt", "resetbt", "yesbt"});
    }
    EXPECT_THAT(folder.contents(save), testing::HasSubstr("\nfirsttime 1\n"));
    {
        const Launch again(folder);
        EXPECT_LT(again.state().tutorial, finishedTutorial);  // a new game
        again.play(throughTheTutorial);
        again.play({"optionsbt", "replaytutorial"});
    }
    const Launch replayed(folder);
    EXPECT_EQ(replayed.state().firsttime, SaveUse::Used);
    EXPECT_EQ(replayed.state().tutorial, finishedTutorial);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / (save + ".damaged-1")));
}

// Taken for a new game, it would push the progress out of both copies within two saves.
TEST(SavingJourney, ARecordWhoseMarkWasEditedUnreadableGivesBackThePreviousCopy) {
    const ScratchFolder folder;
    Launch(folder).play(throughTheTutorial);
    Launch(folder).play(
        {"touchx", "shownews.closebt", "freegemsbt", "claimbt1", "freegems.closebt"});

    constexpr std::string_view mark = "firsttime 2\n";
    std::string text = folder.contents(save);
    text.replace(text.find(mark), mark.size(), "firsttime 2.0\n");
    folder.put(save, desktop::withChecksum(text.substr(0, text.rfind("checksum"))));

    const Launch edited(folder);
    EXPECT_EQ(edited.state().firsttime, SaveUse::Used);
    EXPECT_EQ(edited.state().tutorial, finishedTutorial);
    EXPECT_THAT(edited.notice(), testing::HasSubstr("damaged"));
}

}  // namespace
}  // namespace mirakosu
