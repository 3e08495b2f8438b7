/*
 * Fights battles by tapping the game's own buttons and checks the result panel, the loss count and
 * the screen that follows. The table of modes gives the taps that lead to a battle and what to
 * expect after it; playOut takes one row from the battle pick to the result. The first test
 * crosses that table with outcome, way of playing and exit button, while the second goes through
 * the quest and event stages with clearStage. Both restart before their last checks, so these see
 * what was saved.
 */
#include "data/quest_stages.h"
#include "data/units.h"
#include "support/play_test.h"

namespace mirakosu {
namespace {

using scene::numbered;

enum class Play { ByHand, OnAuto };
enum class Outcome { Win, Lose, Quit };

struct Exit {
    const char* button;
    Screen leadsTo;
};

struct Mode {
    std::vector<const char*> road;  // from the battle pick to squad select
    // View of the winner clip after a win; lossPanel also covers quitting. Time Attack and
    // Survival show 4 either way.
    Int winPanel;
    Int lossPanel;
    Screen choice;  // where its stage button leads
};

const Mode modes[] = {
    {{"raidbt", "stagebt6"}, 2, 3, Screen::RaidStages},
    {{"timebt"}, 4, 4, Screen::BattlePick},
    {{"survivalbt"}, 4, 4, Screen::BattlePick},
    {{"questbt", "questbt1", "queststg5"}, 5, 3, Screen::QuestStages},
    {{"eequestbt", "queststg1"}, 5, 3, Screen::QuestStages},
};

class BattleJourney : public PlayTest {
protected:
    BattleJourney() { reachHomeAfterTutorial(); }

    // Levels belong to units, not positions, so the squad must be chosen before this is called.
    void levelSquadTo(Int level) {
        for (Int position = 1; position <= squadSize; ++position) {
            state().c[state().unit[position]] = level;
        }
    }

    // Time Attack has no auto battle.
    void begin(Play play) {
        tap("startbattlebt");
        if (visible("starto")) tap("starto");
        // Tapped only when the view disagrees with the play asked for, so a battle already on auto
        // stays on it.
        const bool automatic = view("autobattlebt") == 2;
        if (visible("autobattlebt") && automatic != (play == Play::OnAuto)) tap("autobattlebt");
    }

    void fightToTheEnd() {
        // Runs again on every tick. It goes by the auto flag and not by the Play asked for, so a
        // mode without an auto button is fought by hand in both rounds.
        tickUntil([&] {
            if (state().gameover != BattleEndState::Running) return true;
            if (state().autobattle == Flag::On) return false;
            for (Int position = 1; position <= squadSize; ++position) {
                if (state().attack[position] != SlotActionState::Ready) continue;
                const bool full =
                    state().burst[position] == 100 && visible(numbered("ab", position));
                tap(numbered(full ? "ab" : "battlebt", position));
            }
            return false;
        });
    }

    void playOut(const Mode& mode, Play play, Outcome outcome) {
        levelSquadTo(outcome == Outcome::Win ? 2000 : 1);
        // Set anew for each battle, so progress won in an earlier round does not carry over into
        // this one.
        state().stage[6] = 40;
        state().questProgress() = 5;
        tap("battlebt");
        for (const char* button : mode.road) tap(button);
        begin(play);
        if (outcome == Outcome::Quit) {
            tick(30);
            for (const char* button : {"battlemenubt", "quitbt", "yesbt2"}) tap(button);
        }
        fightToTheEnd();
    }

    void clearStage(Int stage) {
        tap(numbered("queststg", stage));
        begin(Play::OnAuto);
        fightToTheEnd();
        ASSERT_EQ(view("winner"), 5);
        // The level-up has to run its course before the way out is tapped, which brings back the
        // stage list for the next call.
        tickUntil([&] { return state().levelup == LevelUpStep::Idle; });
        tap("selectstagebt");
    }
};

TEST_F(BattleJourney, EveryModeIsWonLostAndQuitAndEveryResultButtonLeadsOn) {
    for (const Mode& mode : modes) {
        for (const Outcome outcome : {Outcome::Win, Outcome::Lose, Outcome::Quit}) {
            const Int panel = outcome == Outcome::Win ? mode.winPanel : mode.lossPanel;
            const Exit exits[] = {
                {panel == 5 ? "retrystagebt" : "nextstagebt", Screen::SquadSelect},
                {"selectstagebt", mode.choice},
                {"menubt", Screen::Home}};
            for (const Play play : {Play::ByHand, Play::OnAuto}) {
                // Makes 5 modes x 3 outcomes x 2 ways x 3 buttons = 90 battles in one game. Each
                // starts from the screen the last one led to, so battlebt must work there.
                for (const auto& [button, leadsTo] : exits) {
                    SCOPED_TRACE(testing::Message() << mode.road.front() << ", outcome "
                                                    << static_cast<int>(outcome) << ", " << button);
                    // The count runs on through all rounds, so only the difference tells about
                    // this battle.
                    const Int losses = state().totallosses;
                    playOut(mode, play, outcome);
                    ASSERT_EQ(view("winner"), panel);
                    // Survival ends only when the squad falls.
                    const bool fell =
                        outcome != Outcome::Win || state().battlemode == BattleMode::Survival;
                    EXPECT_EQ(state().totallosses - losses, fell ? 1 : 0);
                    tap(button);
                    ASSERT_EQ(game().shown(), leadsTo);
                }
            }
        }
    }
    restart();
    EXPECT_GT(state().bestTimeAttack(), 10);
    EXPECT_GT(state().bestSurvival(), 10);
}

TEST_F(BattleJourney, AStrongSquadClearsAllSixtyFiveStagesInOrder) {
    for (Int position = 1; position <= squadSize; ++position)
        state().unit[position] = 10 * position;
    levelSquadTo(maxUnitLevel);
    tap("battlebt");
    tap("questbt");
    for (QuestId quest = 1; quest <= questCount; ++quest) {
        tap(numbered("questbt", quest));
        for (Int stage = 1; stage <= stagesPerQuest; ++stage) clearStage(stage);
        tap("backbtaa");
    }
    tap("battlebt");
    tap("eequestbt");
    for (Int stage = 1; stage <= stagesPerQuest; ++stage) clearStage(stage);

    restart();
    // Progress names the next stage: 12 quests of 5 stages make 60, so it ends on 61.
    EXPECT_EQ(state().questProgress(), 61);
    EXPECT_EQ(state().eventProgress(), 5);
    EXPECT_EQ(state().gems(), 60 + 5 * 25);
    EXPECT_EQ(state().chocolateBalance(), 3600);
    EXPECT_EQ(state().playerLevel(), 36);
    EXPECT_EQ(state().experience(), 660);
    EXPECT_EQ(state().skillPoints(), 35);
}

}  // namespace
}  // namespace mirakosu
