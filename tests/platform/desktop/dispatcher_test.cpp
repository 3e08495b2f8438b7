/*
 * Drives a Dispatcher by hand with ticks, touches and changes of window focus. The callbacks
 * append their words to one string, so a test checks the order of events as well as their number.
 * The last test feeds a Pacer made-up times, so it waits for nothing.
 */
#include "platform/desktop/dispatcher.h"

#include <gtest/gtest.h>

#include "platform/desktop/pacer.h"

namespace mirakosu::desktop {
namespace {

constexpr scene::Point middle = scene::wholeScene.centre();

struct DispatcherTest : testing::Test {
    DispatcherTest() {
        button.touchArea = sheet.touchArea = scene::wholeScene;
        button.onRelease = note("tap ");
        sheet.solid = true;
        sheet.visible = false;
    }

    scene::Action note(const char* what) {
        return [this, what] { heard += what; };
    }

    void tap() {
        dispatcher.press(middle);
        dispatcher.release(middle);
    }

    std::string heard;
    bool adShowing = false;
    scene::Scene game;
    scene::Scene overlay;
    // Both references point into the scenes above, which must therefore be declared first.
    scene::Clip& button = game.root.add();
    scene::Clip& sheet = overlay.root.add();
    Dispatcher dispatcher{{game, note("tick "), note("activate "), note("deactivate ")},
                          {overlay, [this] { return adShowing; }}};
};

TEST_F(DispatcherTest, InTheBackgroundNothingReachesTheGameAndATouchInProgressIsDropped) {
    dispatcher.setInFront(true);
    dispatcher.press(middle);
    dispatcher.setInFront(false);
    dispatcher.setInFront(false);
    dispatcher.tick();
    dispatcher.setInFront(true);
    // The press was dropped with the window, so this release makes no tap; the one "tap " comes
    // from the whole tap below.
    dispatcher.release(middle);
    dispatcher.tick();
    tap();
    EXPECT_EQ(heard, "deactivate activate tick tap ");
}

TEST_F(DispatcherTest, ASheetTakesTouchesEvenTheOneThatClosesItWhileTheGameRunsOn) {
    sheet.visible = true;
    sheet.onPress = [this] { sheet.visible = false; };
    dispatcher.tick();
    // The press hides the sheet, so the release comes with only the button there, which still must
    // not hear it.
    tap();
    EXPECT_EQ(heard, "tick ");
}

TEST_F(DispatcherTest, AnAdKeepsTheGameInactiveWhateverTheWindowDoes) {
    button.onClick = [this] {
        adShowing = true;
        heard += "asked ";
    };
    tap();
    dispatcher.tick();
    dispatcher.setInFront(false);
    dispatcher.setInFront(true);
    tap();
    EXPECT_EQ(heard, "tap asked deactivate ");

    heard.clear();
    adShowing = false;
    dispatcher.tick();
    dispatcher.tick();
    EXPECT_EQ(heard, "activate tick ");
}

TEST(Pacer, KeepsItsBeatThroughLatenessAndDoesNotCatchUpAfterAStall) {
    using namespace std::chrono_literals;
    Pacer pacer;
    const auto start = Pacer::Clock::time_point(1h);
    auto due = pacer.next(start);
    // With the first call this makes 300 periods, or 10 s at 30 a second. If lateness added up,
    // 299 times 3 ms would put it 897 ms behind.
    for (int tick = 1; tick < 300; ++tick) due = pacer.next(due + 3ms);
    EXPECT_EQ(std::chrono::round<std::chrono::milliseconds>(due - start), 10s);

    EXPECT_EQ(pacer.next(due + 2s), due + 2s + Pacer::period);
}

}  // namespace
}  // namespace mirakosu::desktop
