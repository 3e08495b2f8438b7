#include "panels/tutorial_route.h"

#include "data/cases.h"
#include "panels/tutorial_steps.h"

namespace mirakosu::panels {
namespace {

using enum Lesson;

// The raid of the map's stage step.
constexpr Int waterRaid = 1;

// Where the map stands on each ground: its tap steps there, and then the move that leads on.
constexpr Ground homeAtFirst{2, 3};
constexpr Ground caseChoice{4, 4};
constexpr Ground capsuleGame{5, 6};
constexpr Ground prizeOnShow{7, 7};
constexpr Ground capsuleGameDone{8, 8};
constexpr Ground caseChoiceAgain{9, 10};
constexpr Ground squad{11, 12};
constexpr Ground slotChosen{13, 13};
constexpr Ground raidStages{15, 16};
constexpr Ground squadSelect{17, 18};
constexpr Ground battle{19, 22};
constexpr Ground battleGoesOn{23, 23};

// The tabs that lead to the three lessons, from wherever they are.
constexpr Ground gachaTab{3, 3};

constexpr Detour waitForTheBelt{"", "Round and round they go!\nWho will it be?"};
constexpr Detour firstCaseFirst{"exitbt",
                                "That one can wait! Let's start with\nthe first case. Tap Exit."};
constexpr std::string_view leaderOnPageOne =
    "Your new leader is on the first\npage. Tap the arrow to go back.";
constexpr Detour backToPageOne{"prevbt", leaderOnPageOne};
constexpr Detour backToPageOneForward{"nextbt", leaderOnPageOne};
constexpr Detour waterRaidFirst{"battlebt",
                                "Let's take on the Water raid first.\nTap Battle to go back."};
constexpr Detour raidsAreHere{"raidbt", "Raids are this way.\nTap Raid!"};
constexpr Detour anyRaidNow{"stagebt2", "This raid will do nicely.\nTap it and fight it out!"};
// Below the panel, clear of the boss's plate and of the panel's title.
constexpr Detour tryAgain{"nextstagebt", "Let's give it another go!\nTap Try Again.", "enebar",
                          scene::Point{640, 666}};

Way tabFor(Lesson due) {
    switch (due) {
        case Spin: return gachaTab;
        case Place: return unitsTab;
        case Fight: return battleTab;
        case Learnt: break;
    }
    return {};
}

// The stage 1 button and the start each count a step, and the battle must begin before the last
// step, whose tap waits for its end.
bool waterRaidComesTooLate(Int step) {
    return step + 2 > lastTutorialStep;
}

// On auto the spins count nothing, but the prizes that they win do when they are tapped: until
// the step of the prize has been counted, the guide waits for the next one.
bool prizeStillCounts(Lesson due, Int step) {
    return due == Spin || step <= prizeOnShow.move;
}

Way inTheCapsuleGame(const GameState& state, Lesson due, Int step) {
    const bool automatic = state.automode == Flag::On;
    switch (state.startgacha) {
        case SpinPhase::Results:
            // Its own buttons lead on without counting.
            return due == Fight ? battleTab : unitsTab;
        case SpinPhase::Spinning:
            if (automatic && !prizeStillCounts(due, step)) return capsuleGameDone;
            return waitForTheBelt;
        case SpinPhase::Award:
            if (automatic && !prizeStillCounts(due, step)) return capsuleGameDone;
            return prizeOnShow;
        case SpinPhase::Idle: break;
    }
    if (due != Spin) return capsuleGameDone;
    // Come in by another case, which counts nothing: the spin would count the step of the case
    // choice, and every step after would be met a step early. Out, and in by the first case.
    return step < capsuleGame.first ? Way{firstCaseFirst} : Way{capsuleGame};
}

Way onTheUnitsScreen(const GameState& state, Lesson due) {
    if (due != Place) return tabFor(due);
    if (state.unitpage != 1) {
        return state.unitpage <= caseCount / 2 + 1 ? backToPageOne : backToPageOneForward;
    }
    return state.selectchar == 0 ? squad : slotChosen;
}

Way inTheBattle(const GameState& state, Lesson due, Int step) {
    if (state.gameover == BattleEndState::Running) {
        return step >= battleGoesOn.first ? battleGoesOn : battle;
    }
    // The squad gave up before it struck.
    return due == Fight ? Way{tryAgain} : Way{};
}

}  // namespace

Way wayFrom(const Game& game, Lesson due, Int step) {
    const GameState& state = game.state;
    switch (game.shown()) {
        case Screen::Home: return due == Spin ? homeAtFirst : tabFor(due);
        case Screen::CaseChoice:
            if (due == Spin) return caseChoice;
            return due == Place ? caseChoiceAgain : tabFor(due);
        case Screen::CapsuleGame: return inTheCapsuleGame(state, due, step);
        case Screen::Units: return onTheUnitsScreen(state, due);
        case Screen::RaidStages:
            if (due != Fight) return tabFor(due);
            return waterRaidComesTooLate(step) ? Way{anyRaidNow} : Way{raidStages};
        case Screen::SquadSelect:
            if (due != Fight || state.battlemode != BattleMode::Raid) return tabFor(due);
            // Come in by another raid, which counts nothing: the battle would begin too early to
            // count its own steps. Back, and in by the Water raid.
            if (state.stagenum != waterRaid && step < squadSelect.first) return waterRaidFirst;
            return squadSelect;
        case Screen::BattlePick: return due == Fight ? Way{raidsAreHere} : tabFor(due);
        case Screen::Battle: return inTheBattle(state, due, step);
        default: break;
    }
    return rowOf(game.shown()).has(HasNavBar) ? tabFor(due) : Way{};
}

}  // namespace mirakosu::panels
