/*
 * Holds the guide's script as a constexpr table with one row per step, from 2 to 24: the screen,
 * the subject, her words and her place. Where a row depends on the moment, it carries pointers to
 * the small functions above the table, which read the GameState passed to them and change nothing.
 * No progress is kept here. Callers take the whole table as a span or look up one row by its step
 * number, and that lookup relies on the rows being consecutive, which is checked at compile time.
 */
#include "panels/tutorial_steps.h"

#include <algorithm>

#include "platform/scene/clip.h"

namespace mirakosu::panels {
namespace {

using enum Lighting;
using enum Screen;
using enum StepKind;

bool prizeIsShown(const GameState& state) {
    return state.startgacha == SpinPhase::Award;
}

// Step 13 points at "us2", so it needs the first page as well as a chosen slot; a selectchar of 0
// means that no slot is chosen.
bool slotAwaitsUnit(const GameState& state) {
    return state.unitpage == 1 && state.selectchar != 0;
}

bool battleRuns(const GameState& state) {
    return state.gameover == BattleEndState::Running;
}

// Stays true past the end of the fight, until gameover is Settled or leadtimer has run down to 0.
// In that stretch battleIsOver holds too, so step 23 is still possible while its aside condition
// is met.
bool battleIsUnsettled(const GameState& state) {
    return battleRuns(state) || (state.gameover != BattleEndState::Settled && state.leadtimer > 0);
}

bool battleIsOver(const GameState& state) {
    return !battleRuns(state);
}

// Nothing while no unit can act.
std::string nextAttackButton(const GameState& state) {
    if (!battleRuns(state) || state.turn != TurnPhase::Player) return "";
    // Positions count from 1 and the lowest Ready one wins: with 1 Done and 2 and 3 Ready, the
    // result is for position 2.
    for (Int position = 1; position <= squadSize; ++position) {
        if (state.attack[position] == SlotActionState::Ready)
            return scene::numbered("battlebt", position);
    }
    return "";
}

// clang-format off
constexpr TutorialStep steps[] = {
    {2, Tap, Spotlight, Home, "", "", {640, 400},
     "Hi, I'm Lumi! Welcome to Mirakosu.\nShall I show you around?"},
    {3, Action, Spotlight, {}, "gachacasebt", "", {640, 490},
     "First, let's find you a new friend.\nTap Gacha!"},
    {4, Action, Spotlight, CaseChoice, "gachabt1", "", {800, 330},
     "Every case holds ten units to collect.\nOpen this one!"},
    {5, Tap, Spotlight, CapsuleGame, "ticketsx", "", {640, 230},
     "You get ten free tickets every game,\nand each spin wins you a unit."},
    {6, Action, Spotlight, CapsuleGame, "gachabt", "", {640, 62},
     "Each spin takes one ticket.\nGo on, give it a spin!", nullptr, nullptr, "ticketsx"},
    {7, Action, Full, CapsuleGame, "award.bgx", "award.lvl", {640, 662},
     "Ooh, nice pull!\nTap your prize to take it.", prizeIsShown},
    {8, Action, Spotlight, CapsuleGame, "exitbt", "", {480, 150},
     "You can spin all you like later.\nTap Exit for now."},
    {9, Tap, Spotlight, CaseChoice, "", "", {640, 400},
     "Win a unit again and its level goes up.\nNo spin is ever wasted!"},
    {10, Action, Spotlight, {}, "unitsbt", "", {560, 490},
     "Now let's meet your squad.\nTap Units!"},
    {11, Tap, Spotlight, Units, "s1", "s5", {820, 270},
     "These five are your squad.\nThey do the fighting for you!"},
    {12, Action, Spotlight, Units, "s1", "", {480, 380},
     "Let's try a new leader.\nTap the first slot."},
    {13, Action, Spotlight, Units, "us2", "", {900, 470},
     "Now tap this unit,\nand she'll join the squad!", slotAwaitsUnit},
    {14, Action, Spotlight, {}, "battlebt", "", {880, 490},
     "Looking good! Time to try them out.\nTap Battle!"},
    {15, Tap, Spotlight, RaidStages, "", "", {640, 400},
     "Every raid has a boss to beat,\nand each win makes it tougher."},
    {16, Action, Spotlight, RaidStages, "stagebt1", "", {760, 260},
     "Let's dive right in.\nTap the Water raid!"},
    {17, Tap, Spotlight, SquadSelect, "fighter1", "fighter5", {490, 228},
     "Elements matter, so look for a ×2.\nEarth units hit Water twice as hard!", nullptr, nullptr,
     "elementxx"},
    {18, Action, Spotlight, SquadSelect, "startbattlebt", "", {720, 510},
     "All set? Tap Start!"},
    {19, Tap, Spotlight, Battle, "enebar", "", {430, 320},
     "There's the boss! Empty its health bar\nbefore it empties yours.", nullptr, nullptr, "hpbar"},
    {20, Tap, Spotlight, Battle, "bu1", "", {500, 340},
     "This gauge fills up as you fight.\nThen tap Burst for 5× the damage!"},
    {21, Tap, Spotlight, Battle, "bu1", "bu5", {500, 340},
     "Each unit acts once a turn,\nand then the boss strikes back."},
    {22, Action, Spotlight, Battle, "", "", {540, 450},
     "Your move!\nTap this card to attack.", battleRuns, nextAttackButton},
    {23, Action, Full, Battle, "", "", {560, 150},
     "That's it! Everyone gets a go.\nKeep it up to the very end!", battleIsUnsettled,
     nextAttackButton, "", battleIsOver},
    {24, Tap, Full, Battle, "", "", {640, 544},
     "That's all you need to know.\nHave fun, I'll be cheering for you!"},
};
// clang-format on

static_assert([] {
    // tutorialStep() turns a number into an index by subtraction, so a gap, a repeat or a swapped
    // row would give the wrong step. Here that stops the build.
    Int next = firstGuidedStep;
    for (const TutorialStep& step : steps) {
        if (step.number != next++) return false;
    }
    // After row 24 next is 25, so rows missing from the end or added past it fail as well.
    return next == finishedTutorial;
}());

}  // namespace

std::span<const TutorialStep> tutorialSteps() {
    return steps;
}

// Numbers outside the table get the nearest row: 1 gives step 2 and 30 gives step 24, while 13
// reads index 11. The reference is to static storage and stays valid.
const TutorialStep& tutorialStep(Int number) {
    return steps[std::clamp(number, firstGuidedStep, lastTutorialStep) - firstGuidedStep];
}

}  // namespace mirakosu::panels
