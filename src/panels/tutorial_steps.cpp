#include "panels/tutorial_steps.h"

namespace mirakosu::panels {
namespace {

using enum Screen;
using enum StepKind;

bool prizeIsShown(const GameState& state) {
    return state.startgacha == SpinPhase::Award;
}

bool slotAwaitsUnit(const GameState& state) {
    return state.unitpage == 1 && state.selectchar != 0;
}

bool battleRuns(const GameState& state) {
    return state.gameover == BattleEndState::Running;
}

bool battleIsUnsettled(const GameState& state) {
    return battleRuns(state) || (state.gameover != BattleEndState::Settled && state.leadtimer > 0);
}

// clang-format off
constexpr TutorialStep steps[] = {
    {2, Tap, Home, "", "", {640, 400},
     "Hi, I'm Lumi! Welcome to Mirakosu.\nShall I show you around?"},
    {3, Action, {}, "gachacasebt", "", {640, 490},
     "First, let's find you a new friend.\nTap Gacha!"},
    {4, Action, CaseChoice, "gachabt1", "", {800, 330},
     "Every case holds ten units to collect.\nOpen this one!"},
    {5, Tap, CapsuleGame, "", "", {640, 540},
     "You get ten free tickets every game,\nand each spin wins you a unit."},
    {6, Action, CapsuleGame, "gachabt", "", {640, 490},
     "Go on, give it a spin!"},
    {7, Action, CapsuleGame, "award", "", {640, 654},
     "Ooh, nice pull!\nTap your prize to take it.", prizeIsShown},
    {8, Action, CapsuleGame, "exitbt", "", {480, 150},
     "You can spin all you like later.\nTap Exit for now."},
    {9, Tap, CaseChoice, "", "", {640, 400},
     "Win a unit again and its level goes up.\nNo spin is ever wasted!"},
    {10, Action, {}, "unitsbt", "", {560, 490},
     "Now let's meet your team.\nTap Units!"},
    {11, Tap, Units, "s1", "s5", {820, 270},
     "These five are your squad.\nThey do the fighting for you!"},
    {12, Action, Units, "s1", "", {480, 380},
     "Let's swap someone in.\nTap the first slot."},
    {13, Action, Units, "us2", "", {900, 470},
     "Now tap this unit to put it there.", slotAwaitsUnit},
    {14, Action, {}, "battlebt", "", {880, 490},
     "What a team! Time to try it out.\nTap Battle!"},
    {15, Tap, RaidStages, "", "", {640, 400},
     "Every raid has a boss to beat,\nand each win makes it tougher."},
    {16, Action, RaidStages, "stagebt1", "", {760, 260},
     "We'll start with the Water raid."},
    {17, Tap, SquadSelect, "", "", {640, 230},
     "Check your squad before you go.\nEarth units hit Water twice as hard!"},
    {18, Action, SquadSelect, "startbattlebt", "", {720, 510},
     "All set? Start the battle!"},
    {19, Tap, Battle, "enebar", "", {500, 540},
     "There's the boss! Empty its health bar\nbefore it empties yours."},
    {20, Tap, Battle, "bu1", "bu5", {640, 300},
     "When a unit's gauge is full, tap Burst\nfor five times the damage!"},
    {21, Tap, Battle, "bu1", "bu5", {640, 300},
     "Each unit acts once a turn,\nand then the boss strikes back."},
    {22, Action, Battle, "battlebt1", "", {540, 450},
     "Your move!\nTap a unit to attack.", battleRuns},
    {23, Action, Battle, "", "", {560, 150},
     "That's it! Keep attacking\nuntil the battle is over.", battleIsUnsettled},
    {24, Tap, Battle, "", "", {640, 550},
     "That's all you need to know.\nHave fun! I'll be cheering for you!"},
};
// clang-format on

static_assert([] {
    Int next = firstTutorialStep;
    for (const TutorialStep& step : steps) {
        if (step.number != next++) return false;
    }
    return next == finishedTutorial;
}());

}  // namespace

std::span<const TutorialStep> tutorialSteps() {
    return steps;
}

}  // namespace mirakosu::panels
