/*
 * Fills squads, buys levels and trains skills through the screens, then restarts and checks the
 * numbers. The helpers run in a fixed order: the album shows a level that buyLevels paid for, and
 * trainSkills goes on from where browseAlbum ends.
 */
#include "data/units.h"
#include "support/play_test.h"

namespace mirakosu {
namespace {

using scene::numbered;

class RosterJourney : public PlayTest {
protected:
    void tapAndWait(std::string_view path) {
        tap(path);
        tick(2);
    }

    // Squad s takes five units of case s.
    void fillAllSquads() {
        tapAndWait("unitsbt");
        for (Int page = 1; page <= caseCount; ++page) {
            for (Int position = 1; page <= squadCount && position <= squadSize; ++position) {
                tap(numbered("s", position));
                // Takes the sixth to tenth unit of the page. Page 6, position 5 puts the tenth
                // unit of case 6, number 60, into slot 5 x 5 + 5 = 30.
                tapAndWait(numbered("us", position + 5));
            }
            if (page <= squadCount) tap("nextsquadbt");
            tapAndWait("nextbt");
        }
    }

    void buyLevels() {
        tapAndWait("homebt");
        tapAndWait("homeeventbt");
        tapAndWait("elevelbt");
        tapAndWait("us10");
        for (int i = 0; i < 3; ++i) tapAndWait("levelbta");
        tapAndWait("backbtggg");
    }

    void browseAlbum() {
        tapAndWait("homebt");
        tapAndWait("optionsbt");
        tapAndWait("collectionbt");
        for (int page = 1; page <= 6; ++page) tapAndWait("nextpage3");
        tapAndWait("cu10");
        EXPECT_EQ(text("unitshow.levelx"), "Level 4");
        tapAndWait("tapper");
    }

    // Starting from 5 points, four go into skill 1, the reset gives them back and skill 8 takes
    // one, which leaves 4.
    void trainSkills() {
        tapAndWait("skillbt");
        for (int i = 0; i < 4; ++i) tapAndWait("skillupbt1");
        tapAndWait("resetspbt");
        tapAndWait("skillupbt8");
    }
};

TEST_F(RosterJourney, SquadsLevelsAndSkillsOutlastARestart) {
    reachHomeAfterTutorial();
    for (Int unit = 1; unit <= unitCount; ++unit) state().c[unit] = 1;
    state().chocolateBalance() = 100;
    state().gems() = 2;
    state().playerLevel() = 6;
    state().skillPoints() = 5;

    fillAllSquads();
    buyLevels();
    browseAlbum();
    trainSkills();
    restart();

    EXPECT_EQ(view("char1"), 6);
    EXPECT_EQ(state().unit[30], 60);
    EXPECT_EQ(state().c[10], 4);
    EXPECT_EQ(state().chocolateBalance(), 70);
    EXPECT_EQ(state().skillLevel(1), 1);
    EXPECT_EQ(state().skillLevel(8), 2);
    EXPECT_EQ(state().skillPoints(), 4);
}

}  // namespace
}  // namespace mirakosu
