/*
 * Runs a Stage of two scenes, the game below an overlay, and reads what reached the game from one
 * string, in the order it happened. A Pacer is tested as well, on made-up times.
 */
#include "platform/desktop/stage.h"

#include <gtest/gtest.h>

#include "platform/desktop/pacer.h"

namespace mirakosu::desktop {
namespace {

constexpr scene::Point middle = scene::wholeScene.centre();

// Both clips cover the whole scene, so a tap in the middle meets the sheet while it is visible.
// The scenes are declared before the clips and the stage that refer to them, as members are made
// in that order.
struct StageTest : testing::Test {
    StageTest() {
        button.touchArea = sheet.touchArea = scene::wholeScene;
        button.onRelease = note("tap ");
        sheet.solid = true;
        sheet.visible = false;
    }

    scene::Action note(const char* what) {
        return [this, what] { heard += what; };
    }

    void tap() {
        stage.press(middle);
        stage.release(middle);
    }

    std::string heard;
    bool adShowing = false;
    scene::Scene game;
    scene::Scene overlay;
    scene::Clip& button = game.root.add();
    scene::Clip& sheet = overlay.root.add();
    Stage stage{{game, note("tick "), note("activate "), note("deactivate ")},
                {overlay, [this] { return adShowing; }}};
};

TEST_F(StageTest, InTheBackgroundNothingReachesTheGameAndATouchInProgressIsDropped) {
    stage.setInFront(true);
    stage.press(middle);
    stage.setInFront(false);
    stage.setInFront(false);
    stage.tick();
    stage.setInFront(true);
    stage.release(middle);
    stage.tick();
    tap();
    EXPECT_EQ(heard, "deactivate activate tick tap ");
}

TEST_F(StageTest, ASheetTakesTouchesEvenTheOneThatClosesItWhileTheGameRunsOn) {
    sheet.visible = true;
    // The press hides the sheet, yet the release that follows must not fall through to the button.
    sheet.onPress = [this] { sheet.visible = false; };
    stage.tick();
    tap();
    EXPECT_EQ(heard, "tick ");
}

TEST_F(StageTest, AnAdKeepsTheGameInactiveWhateverTheWindowDoes) {
    button.onClick = [this] {
        adShowing = true;
        heard += "asked ";
    };
    tap();
    stage.tick();
    // Already inactive because of the ad, the game hears nothing of these changes.
    stage.setInFront(false);
    stage.setInFront(true);
    tap();
    EXPECT_EQ(heard, "tap asked deactivate ");

    heard.clear();
    adShowing = false;
    stage.tick();
    stage.tick();
    EXPECT_EQ(heard, "activate tick ");
}

TEST(Pacer, KeepsItsBeatThroughLatenessAndDoesNotCatchUpAfterAStall) {
    using namespace std::chrono_literals;
    Pacer pacer;
    const auto start = Pacer::Clock::time_point(1h);
    auto due = pacer.next(start);
    // With the call above, 300 beats make 10 s: the 3 ms of lateness at each do not add up, or
    // they would come to almost a second.
    for (int tick = 1; tick < 300; ++tick) due = pacer.next(due + 3ms);
    EXPECT_EQ(std::chrono::round<std::chrono::milliseconds>(due - start), 10s);

    // After a stall of 2 s the beat starts anew from the present.
    EXPECT_EQ(pacer.next(due + 2s), due + 2s + Pacer::period);
}

}  // namespace
}  // namespace mirakosu::desktop
