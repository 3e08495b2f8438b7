/*
 * Exercises the in-app services for scores, achievements, ads, sharing and links, which draw their
 * panels in a scene of their own. The fixture keeps the storage while restart() replaces the
 * services, so what a new instance knows can only have come from the record. Panels are worked by
 * tapping clips by name, and time passes only through tick().
 */
#include "standins/standins.h"

#include <set>

#include <gtest/gtest.h>

#include "data/service_roles.h"
#include "platform/scene/probe.h"

namespace mirakosu::standins {
namespace {

struct CountingStorage : Storage {
    Reading read() override { return {record}; }
    Outcome write(const Record& written) override {
        // Refused attempts count too, which lets a test tell a retry from no attempt at all.
        ++writes;
        if (!refuses) record = written;
        return refuses ? Outcome::DiskError : Outcome::Taken;
    }

    Record record;
    int writes = 0;
    bool refuses = false;
};

struct StandinsTest : testing::Test {
    StandinsTest() { restart(); }

    void restart() {
        const Handover take = [this](const std::string& text) {
            handed = text;
            return true;
        };
        // The old services are destroyed before the new ones are built, so whatever they still
        // write reaches the storage before it is read again.
        services.reset();
        services.emplace(Device{storage, take, take},
                         Settings{.gamesServiceIds = {.boards = {{"survival", "id 7"}}}}, 0);
    }

    void tick(int count = 1) {
        while (count-- > 0) services->scene.tick();
    }

    void tap(const char* name) {
        // value() throws if the clip has no point that can be touched, which fails the test
        // instead of tapping whatever covers it.
        const scene::Point point = scene::reach(services->scene, root()[name]).value();
        services->scene.press(point);
        services->scene.release(point);
    }

    scene::Clip& root() { return services->scene.root; }
    bool coversGame() { return services->scene.clipAt({640, 100}) != nullptr; }

    CountingStorage storage;
    std::string handed;
    // Declared last and so destroyed first, while the storage and the string its callbacks refer
    // to still exist.
    std::optional<Standins> services;
};

// Goes through the whole tree without asking whether a clip is shown.
void collectWords(const scene::Clip& clip, std::set<std::string>& words) {
    if (clip.text() != nullptr) words.insert(*clip.text());
    for (const auto& child : clip.children()) collectWords(*child, words);
}

TEST_F(StandinsTest, RecordsAreWrittenOnlyWhenTheyImproveAndOutlastARestart) {
    for (const Int score : {1200, 1200, 900}) {
        services->games.submit("id 7", score);
        services->games.unlock("pulls_100");
        tick();
    }
    // Only the first round improves anything: 1200 again is equal and 900 is lower. Its score and
    // achievement share one write.
    EXPECT_EQ(storage.writes, 1);

    services->games.submit("id 7", 1500);
    // No tick has passed since the 1500 was submitted, so closing the services must not lose it.
    restart();
    services->games.showBoard("id 7");
    EXPECT_EQ(*root()["best"].text(), "1,500");
    EXPECT_TRUE(services->records.unlocked("pulls_100"));
    EXPECT_FALSE(services->records.unlocked("pulls_1000"));
}

TEST_F(StandinsTest, ARefusedWriteIsTriedAgainAtTheNextSubmission) {
    storage.refuses = true;
    services->games.submit("id 7", 5);
    tick(10);
    storage.refuses = false;
    services->games.submit("id 7", 5);
    restart();
    // One refused attempt and one that succeeded: the ten ticks between them bring no retry, while
    // submitting the same 5 again does.
    EXPECT_EQ(storage.writes, 2);
    EXPECT_EQ(services->records.best("id 7"), 5);
}

TEST_F(StandinsTest, PagingShowsEveryBoardAndAchievementByName) {
    const auto readAndClose = [this] {
        std::set<std::string> words;
        do {
            collectWords(root(), words);
            // Paging wraps around, so being back on view 1 means that all pages were read. The
            // loop tests at its end because it also starts on view 1.
            tap("next");
        } while (root()["pages"].view() != 1);
        tap("close");
        EXPECT_FALSE(coversGame());
        return words;
    };
    services->games.showBoard("case_3");
    tap("all");
    auto words = readAndClose();
    for (const Board& board : boards::all()) EXPECT_TRUE(words.contains(board.title));

    services->games.showAchievements();
    words = readAndClose();
    for (const Achievement& feat : achievements::all()) EXPECT_TRUE(words.contains(feat.goal));
}

TEST_F(StandinsTest, AnAdCoversTheGameForFiveSecondsAndTheNextShowsAnotherCase) {
    for (const char* title : {"Future Punk", "World Element"}) {
        services->ads.showVideo("any");
        // At 30 ticks a second the ad lasts 150 ticks, so it is still up after 149 and gone one
        // tick later.
        tick(149);
        EXPECT_TRUE(services->ads.showing() && coversGame());
        EXPECT_EQ(*root()["title"].text(), title);
        tick();
        EXPECT_FALSE(services->ads.showing() || coversGame());
    }
}

TEST_F(StandinsTest, TextsAndLinksAreHandedOverAndOnlyTheShareSheetHoldsThePlayerUp) {
    services->shareSheet.share("My best!");
    EXPECT_EQ(handed, "My best!");
    EXPECT_EQ(*root()["post"].text(), "My best!");
    tap("done");

    services->browser.open("https://example.com");
    EXPECT_EQ(handed, "https://example.com");
    EXPECT_FALSE(coversGame());
    // The link's notice goes away by itself, unlike the share sheet, which waits for "done".
    tick(120);
    EXPECT_TRUE(root()["link"].children().empty());
}

}  // namespace
}  // namespace mirakosu::standins
