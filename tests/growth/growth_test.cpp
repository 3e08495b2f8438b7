/*
 * Checks the pages on which units and skills grow: levels bought with chocolates, the album, and
 * skill points with their paid reset. Taps are only requests that a later frame carries out, so
 * many tests tap twice in one frame, let frames pass between taps, or leave the page before the
 * request is served. What matters is that nothing is paid twice or at another unit's price, and
 * that no save separates a payment from what it bought.
 */
#include <functional>

#include "support/play_test.h"

namespace mirakosu {
namespace {

using testing::IsEmpty;

class GrowthTest : public PlayTest {
protected:
    GrowthTest() { reachHomeAfterTutorial(); }

    void open(Screen screen) {
        game().goTo(screen);
        // Two frames let the page settle and write its texts before a test taps or reads it.
        tick(2);
        calls();
    }

    bool dimmed(const std::string& button) { return visible(button + ".dimmed"); }
};

TEST_F(GrowthTest, LevelCostsItsNumberTimesTheRaritysFactor) {
    // The factors are 2, 3, 4 and 5 by rarity, so unit 8 at level 7 costs 28. Unit 5 is one
    // chocolate short, and in the last row 9999 is the top level, which no balance can raise.
    const struct {
        Int unit, level, balance, price;
        bool sold;
    } cases[] = {
        {1, 1, 2, 2, true},
        {5, 10, 29, 30, false},
        {8, 7, 100, 28, true},
        {10, 9998, 49990, 49990, true},
        {10, 9999, 999999, 49995, false},
    };
    for (const auto& [unit, level, balance, price, sold] : cases) {
        SCOPED_TRACE(level);
        state().c[unit] = level;
        state().chocolateBalance() = balance;
        open(Screen::LevelUp);
        tap(scene::numbered("us", unit));
        tick(2);
        EXPECT_EQ(text("reqchoco"), std::to_string(price));
        EXPECT_NE(dimmed("levelbt"), sold);

        tap("levelbta");
        // Both taps fall in one frame and must buy one level. In the row with a balance of 100 the
        // second level, at 32, could be paid for, so only this rule prevents it.
        tap("levelbta");
        tick();
        EXPECT_EQ(state().c[unit], sold ? level + 1 : level);
        EXPECT_EQ(state().chocolateBalance(), sold ? balance - price : balance);
    }
}

// Unit 1 is a Rare and unit 10 a Mega Rare. The level button is tapped in the frame after the slot,
// and the second level is bought a frame after the first.
TEST_F(GrowthTest, ALevelCostsWhatTheUnitRaisedCostsAtTheLevelItHasWhenBought) {
    // The balances cover exactly two levels of the picked unit: 2 and 4 use up the 6, while 45000
    // and 45005 leave 5 of the 90010.
    const struct {
        Int shown, picked, balance, price, nextPrice, thirdPrice;
    } cases[] = {
        {10, 1, 6, 2, 4, 6},
        {1, 10, 90010, 45000, 45005, 45010},
    };
    for (const auto& [shown, picked, balance, price, nextPrice, thirdPrice] : cases) {
        SCOPED_TRACE(picked);
        state().c[1] = 1;
        state().c[10] = 9000;
        state().chocolateBalance() = balance;
        open(Screen::LevelUp);
        tap(scene::numbered("us", shown));
        tick(2);
        const Int level = state().c[picked];

        // Changes the unit and buys a frame later. At the price of the unit shown before, the
        // first row could not pay 45000 and the second would pay only 2.
        tap(scene::numbered("us", picked));
        tick();
        EXPECT_EQ(text("levelx"), "Level " + std::to_string(level));
        EXPECT_EQ(text("reqchoco"), std::to_string(price));
        EXPECT_FALSE(dimmed("levelbt"));

        for (const Int paid : {price, nextPrice}) {
            const Int before = state().chocolateBalance();
            tap("levelbta");
            tick();
            EXPECT_EQ(before - state().chocolateBalance(), paid);
        }
        EXPECT_EQ(state().c[picked], level + 2);
        // The unit shown first must keep its level.
        EXPECT_EQ(state().c[shown], shown == 1 ? 1 : 9000);
        EXPECT_EQ(text("levelx"), "Level " + std::to_string(level + 2));
        EXPECT_EQ(text("reqchoco"), std::to_string(thirdPrice));
        EXPECT_TRUE(dimmed("levelbt"));
    }
}

TEST_F(GrowthTest, LevelsBoughtAFrameApartEachCostTheirOwnPrice) {
    // Exactly the sum of the four prices 2, 4, 6 and 8, so the fifth level at 10 is out of reach
    // and the button dims.
    state().chocolateBalance() = 20;
    open(Screen::LevelUp);
    for (const Int price : {2, 4, 6, 8}) {
        const Int before = state().chocolateBalance();
        tap("levelbta");
        tick();
        EXPECT_EQ(before - state().chocolateBalance(), price);
        EXPECT_EQ(text("reqchoco"), std::to_string(price + 2));
    }
    EXPECT_EQ(state().c[1], 5);
    EXPECT_EQ(state().chocolateBalance(), 0);
    EXPECT_TRUE(dimmed("levelbt"));
}

TEST_F(GrowthTest, LockedSlotIsMarkedButNeverPicked) {
    state().gachacase = 3;
    // The stored page is 18, whose seventh slot is unit 177, not owned here. The mark moves to
    // that slot, but the level box keeps unit 21, the first of case 3.
    state().unitpage = 18;
    open(Screen::LevelUp);
    tap("us7");
    tick(2);
    EXPECT_EQ(view("charlon"), 7);
    EXPECT_EQ(view("lvlbox.char"), 21);

    tap("nextbtf");
    EXPECT_EQ(state().unitpage, 1);
    // Eleven is no slot number, as a page has ten, so turning the page clears the mark.
    EXPECT_EQ(view("charlon"), 11);
}

TEST_F(GrowthTest, AlbumShowsThirtyUnitsAPageWithTheirLevels) {
    // Unit 60 is the last slot of the second page, where slot 1 is unit 31.
    state().c[60] = 9999;
    open(Screen::Collection);
    EXPECT_EQ(view("cu21"), 21);
    EXPECT_EQ(clip("cu22").viewLabel(), "u");

    tap("nextpage3");
    tick();
    EXPECT_EQ(text("unitpagex"), "Units 31-60");
    EXPECT_EQ(view("cu1"), 31);
    EXPECT_EQ(text("cu1.lvl"), "1");
    EXPECT_EQ(text("cu30.lvl"), "9999");
    EXPECT_EQ(clip("cu2").viewLabel(), "u");
}

TEST_F(GrowthTest, AlbumHidesItsSlotsBehindTheCardButStillPages) {
    open(Screen::Collection);
    tap("cu3");
    // A unit not owned gives no response, not even a sound.
    EXPECT_THAT(calls(), IsEmpty());

    tap("cu11");
    // Going back from the first page wraps to the last. The card keeps unit 11 while the page
    // behind it changes.
    tap("prevpage3");
    tick();
    EXPECT_EQ(view("unitshow.char"), 11);
    EXPECT_EQ(text("unitpagex"), "Units 151-180");
    EXPECT_FALSE(visible("cu1"));

    tap("tapper");
    tick();
    EXPECT_TRUE(visible("cu1"));
}

TEST_F(GrowthTest, SkillsStopAtTheirCapsAndWithTheLastPoint) {
    state().skillLevel(2) = 49;
    state().skillLevel(8) = 74;
    state().skillPoints() = 3;
    open(Screen::Skills);
    // Three points meet six taps. Skills 2 and 8 take one each and refuse the second at their
    // caps, without using a point, so one is left for skill 1 and its second tap finds none.
    for (const Int skill : {2, 2, 8, 8, 1, 1}) tap(scene::numbered("skillupbt", skill));
    tick();
    EXPECT_EQ(text("points2"), "50/50");
    EXPECT_EQ(text("boost2"), "ATK +50%");
    EXPECT_EQ(text("points8"), "75/75");
    EXPECT_EQ(text("boost1"), "HP +4%");
    EXPECT_EQ(text("totalx"), "Skill Points: 0");
    EXPECT_TRUE(dimmed("skillupbt1"));
}

TEST_F(GrowthTest, ResetIsPaidOnceAndOnlyWhenAllowed) {
    // A reset costs two gems and is refused with more than three points unspent. At level 20 it
    // gives back 19 points and puts the skills at 1.
    const struct {
        Int gems, points;
        bool allowed;
    } cases[] = {{9, 3, true}, {2, 0, true}, {1, 0, false}, {9, 4, false}};
    state().playerLevel() = 20;
    for (const auto& [gems, points, allowed] : cases) {
        state().gems() = gems;
        state().skillPoints() = points;
        state().skillLevel(5) = 9;
        open(Screen::Skills);
        EXPECT_NE(dimmed("resetspbt"), allowed);

        tap("resetspbt");
        // The second tap comes before the reset has run and must not take two more gems.
        tap("resetspbt");
        tick();
        EXPECT_EQ(state().gems(), allowed ? gems - 2 : gems);
        EXPECT_EQ(state().skillPoints(), allowed ? 19 : points);
        EXPECT_EQ(state().skillLevel(5), allowed ? 1 : 9);
        // The page writes its texts before the reset takes place.
        EXPECT_EQ(text("totalx"), "Skill Points: " + std::to_string(points));
        tick();
        EXPECT_EQ(text("totalx"), "Skill Points: " + std::to_string(allowed ? 19 : points));
    }
}

// The raise asks for a save, which the next frame would write before the reset takes place.
TEST_F(GrowthTest, NoRecordHoldsTheGemsOfAResetWithoutTheReset) {
    state().playerLevel() = 20;
    state().gems() = 9;
    state().skillPoints() = 3;
    state().skillLevel(5) = 9;
    open(Screen::Skills);
    tap("skillupbt5");
    tap("resetspbt");
    for (Int frame = 1; frame <= 3; ++frame) {
        tick();
        // Frames before the payment is stored are passed over. As soon as a record shows the 7
        // gems left, it must also hold the reset skill and the 19 points.
        if (storage.valueOf("o3") != 7) continue;
        EXPECT_EQ(storage.valueOf("o25"), 1) << frame;
        EXPECT_EQ(storage.valueOf("o18"), 19) << frame;
    }
    // Repeated after the loop, which would also pass if nothing had been saved at all.
    EXPECT_EQ(storage.valueOf("o3"), 7);
    EXPECT_EQ(storage.valueOf("o25"), 1);
}

// Home is gone to at once, and the skills tab enters the page again. Leaving the game, or going to
// the background, saves at once. Skill 2 is the attack of all units.
TEST_F(GrowthTest, AResetPaidJustBeforeThePageOrTheGameIsLeftStillTakesPlaceAndIsSaved) {
    const struct {
        const char* way;
        std::function<void()> leave;
    } ways[] = {
        {"home tab",
         [this] {
             tap("homebt");
             tick(2);
         }},
        {"skills tab",
         [this] {
             tap("skillbt");
             tick(2);
         }},
        {"squad select, which sets the skills up for battle",
         [this] {
             game().goTo(Screen::SquadSelect);
             // Checked before any frame runs: the bonus must come from skill 2 at level 1 after
             // the reset, not from its former 9.
             EXPECT_DOUBLE_EQ(state().bonusatk, 1.01);
             tick(2);
         }},
        {"leaving the game", [this] { game().leave(); }},
        {"the background", [this] { game().deactivate(); }},
    };
    state().playerLevel() = 20;
    for (const auto& [way, leave] : ways) {
        state().gems() = 9;
        state().skillPoints() = 3;
        state().skillLevel(5) = 9;
        state().skillLevel(2) = 9;
        open(Screen::Skills);
        tap("resetspbt");
        // No frame runs between the tap and this call, so leaving itself must see the pending
        // reset through.
        leave();
        EXPECT_EQ(state().gems(), 7) << way;
        EXPECT_EQ(state().skillPoints(), 19) << way;
        EXPECT_EQ(state().skillLevel(5), 1) << way;
        EXPECT_EQ(storage.valueOf("o3"), 7) << way;
        EXPECT_EQ(storage.valueOf("o25"), 1) << way;
        // Wakes the game again for the next row, since the last two ways leave it or put it to
        // sleep.
        game().activate();
    }
}

}  // namespace
}  // namespace mirakosu
