/*
 * Checks the parts that show units outside battle: the top bar, the home characters, the ad
 * blocker and the collection card. State is changed directly and a tick then brings the screen up
 * to date.
 */
#include "data/units.h"
#include "support/play_test.h"

namespace mirakosu {
namespace {

using testing::Contains;
using testing::Not;

class CatalogueTest : public PlayTest {
protected:
    CatalogueTest() { reachHomeAfterTutorial(); }
};

TEST_F(CatalogueTest, TopBarFollowsTheSquadAndStaysInItsTrack) {
    state().squad = 3;
    state().unit[11] = 77;
    state().experience() = 25;
    // At a need of 100 experience, 25 leaves 75 to go and fills a quarter of the bar.
    tick();
    EXPECT_EQ(view("topbar.char"), 77);
    EXPECT_EQ(text("topbar.expx"), "75");
    EXPECT_EQ(clip("topbar.expbar").scaleX, 0.25);

    // Neither a squad number out of range nor surplus experience may spoil the bar: the portrait
    // stays, the remainder stops at 0 and the fill at 1.
    state().squad = 9;
    state().experience() = 5000;
    tick();
    EXPECT_EQ(view("topbar.char"), 77);
    EXPECT_EQ(text("topbar.expx"), "0");
    EXPECT_EQ(clip("topbar.expbar").scaleX, 1);
}

TEST_F(CatalogueTest, RefreshCapsLevelsAndCopiesWhatEachSlotNames) {
    state().unit[1] = 67;
    state().c[67] = 10003;
    // Unit 190 lies past the catalogue: its level still comes from its own counter, but its quote
    // is that of entry 11. The negative unit falls back to level 1.
    state().unit[2] = 190;
    state().c[190] = 8;
    state().unit[3] = -4;
    state().stage[20] = 1000;
    tap("homebt");
    tick();
    EXPECT_EQ(text("info1.levelx"), "9999");
    EXPECT_EQ(view("info1.elementx"), number(Element::Earth));
    EXPECT_EQ(state().unitlevel[2], 8);
    EXPECT_EQ(state().unittext[2], unitEntry(11).quote);
    EXPECT_EQ(state().unitlevel[3], 1);
    EXPECT_EQ(state().stage[20], 999);
}

TEST_F(CatalogueTest, HomeCharactersStartOnTheSecondTickUnlessHeldStill) {
    queueDraw(30, 1, 30);
    tap("homebt");
    tick();
    EXPECT_FALSE(clip("char1.char").playing());
    tick();
    EXPECT_EQ(view("char1.char"), 30);

    state().lowAnimationSwitch() = number(Flag::On);
    tap("homebt");
    tick(9);
    EXPECT_EQ(view("char5.char"), 1);
}

TEST_F(CatalogueTest, BlockerLiftsByItselfWhenNoAdComes) {
    state().adloadtimer = 200;
    clip("blocker").show(BlockerView::Blocking);
    EXPECT_EQ(tickUntil([&] { return canTap("homebt"); }), 196);
}

TEST_F(CatalogueTest, CardCopiesOncePerOpening) {
    state().c[10] = 9999;
    game().goTo(Screen::Collection);
    tap("cu10");
    tick();
    // The card was filled on the tick before, so this later change must not reach it. Its stats
    // are 9999 * 1500 and 9999 * 3000.
    state().c[10] = 1;
    tick();
    EXPECT_EQ(text("unitshow.levelx"), "Level 9999");
    EXPECT_EQ(text("unitshow.hpx"), "HP: 14998500");
    EXPECT_EQ(text("unitshow.atx"), "Attack: 29997000");
    EXPECT_EQ(state().loadinfo, UnitInfo::Taken);

    tap("tapper");
    tick();
    // Opened and closed with no tick between, the card must leave no loop running.
    tap("cu1");
    tap("tapper");
    EXPECT_THAT(game().scene.loops.order(), Not(Contains("loopxeg")));
}

}  // namespace
}  // namespace mirakosu
