/*
 * Fills the four result panels, wires their exits, and gives the player the levels that a quest
 * has earned. addResultPanels ties a function to each view of the holder, which lays the page out
 * and then finds its parts by name. Levels go through levelup: startDueLevelUp sets Raise and
 * notes the experience and the need of that moment, raiseLevel uses them up, and Wait spaces one
 * level from the next. The battle must have paid and tested for a level before the quest panel
 * opens.
 */
#include "battle/results.h"

#include <algorithm>

#include "battle/arena.h"
#include "battle/modes.h"
#include "battle/results_layout.h"
#include "data/experience.h"
#include "ui/widgets.h"

namespace mirakosu::battle {
namespace {

constexpr std::string_view questClearLoopId = "bloopxx";
constexpr std::string_view levelsOnLeavingId = "levelsonleaving";
constexpr Int ticksPerLevel = 3;

// A level gained, with its skill point: the experience beyond what the level left asked for
// goes on to the next.
void raiseLevel(GameState& state) {
    ++state.playerLevel();
    ++state.skillPoints();
    // Both were noted by startDueLevelUp: 250 experience against a need of 100 leaves 150.
    state.experience() = state.prevyo - state.prevexp;
    state.requestSave();
}

// Gives at once every level that the panel is still to show, as it would have given them.
void finishLevelUps(GameState& state) {
    while (state.levelup != LevelUpStep::Idle) {
        if (state.levelup == LevelUpStep::Raise) raiseLevel(state);
        // The need has to follow the new level before the next test. With 250 experience and needs
        // of 100, then 120, two levels are given and 30 is left.
        state.maxexp = experienceToLeave(state.playerLevel());
        if (!startDueLevelUp(state)) state.levelup = LevelUpStep::Idle;
    }
}

// Every way out leads through the home screen.
void armExits(Game& game, Clip& panel, const Exits& exits) {
    Clip& highlight = panel["highbt"];
    Int position = 0;
    for (const Exit& exit : exits) {
        Clip& button = panel[exit.name];
        // The raised position is captured by value, so the first exit shows view 1; addExits
        // numbers its rims in the same order.
        button.onPress = [&highlight, pressed = ++position] { highlight.show(pressed); };
        button.onRelease = game.clicking([&game, &highlight, target = exit.target] {
            // The loop holds a reference to the panel, so it goes before the player does.
            game.scene.loops.remove(questClearLoopId);
            highlight.show(noHighlight);
            game.returnTo(target);
        });
    }
}

void showRewardBox(Clip& panel, const GameState& state, Int view) {
    Clip& box = panel["mega"];
    // When hidden, it uncovers the note that addGemBox laid in the same place.
    box.visible = state.winmega != RewardBox::None;
    box.show(view);
    box["totalmega"].setText("x" + std::to_string(state.gems()));
}

constexpr Exit home{"menubt", "Home", "home", ReturnTarget::Home};
constexpr Exit tryAgain{"nextstagebt", "Try Again", "retry", ReturnTarget::SquadSelect};
constexpr Exit raidStages{"selectstagebt", "Stages", "flag", ReturnTarget::RaidStages};
constexpr Exit questStages{"selectstagebt", "Stages", "scroll", ReturnTarget::QuestStages};

void openRaidWin(Game& game, Clip& panel) {
    constexpr Exit next{"nextstagebt", "Next Level", "battle", ReturnTarget::SquadSelect};
    constexpr Exits exits{next, raidStages, home};
    layOutRaidWin(panel, game.state, exits);
    showRewardBox(panel, game.state, 1);
    armExits(game, panel, exits);
}

void openDefeat(Game& game, Clip& panel) {
    const Exits exits{tryAgain, isRaid(game.state) ? raidStages : questStages, home};
    layOutDefeat(panel, game.state, exits);
    armExits(game, panel, exits);
}

// The box's view is the run's tier.
void openRunOver(Game& game, Clip& panel) {
    GameState& state = game.state;
    constexpr Exit modes{"selectstagebt", "Modes", "battle", ReturnTarget::BattlePick};
    constexpr Exits exits{tryAgain, modes, home};
    layOutRunOver(panel, state, bestRun(state), exits);
    // A box numbered 3 shows view 2; the floor of 1 keeps a box numbered 1 from asking for view 0.
    showRewardBox(panel, state, std::max<Int>(number(state.winmega) - 1, 1));
    armExits(game, panel, exits);
}

void showDueChocolates(Clip& panel, GameState& state) {
    // payQuest leaves this pending for an event quest; taking it here fills the box once.
    if (state.getchoco != Request::Pending) return;

    Clip& box = panel["showchoco"];
    box.visible = true;
    box["choco"].setText("+" + std::to_string(state.chocolates));
    box["choco2"].setText(state.chocolateBalance());
    state.getchoco = Request::Idle;
}

// One level at a time, for as long as the experience lasts.
void runLevelUps(GameState& state) {
    // The tick that raises also starts the wait: timerr goes from 3 to 2, then 1, then 0, where
    // the next level falls due, to be raised a tick later. Levels thus come 3 ticks apart.
    if (state.levelup == LevelUpStep::Raise) {
        raiseLevel(state);
        state.timerr = ticksPerLevel;
        state.levelup = LevelUpStep::Wait;
    }
    if (state.levelup == LevelUpStep::Wait && --state.timerr < 1 && !startDueLevelUp(state)) {
        state.levelup = LevelUpStep::Idle;
    }
}

void showExperience(Clip& panel, const GameState& state) {
    // Between two levels the experience can exceed the need, and 0 is shown.
    const Int needed = std::max<Int>(state.maxexp - state.experience(), 0);
    panel["xpgained"].setText("XP Gained:" + std::to_string(state.totalexp));
    panel["lvlx"].setText("Lv." + std::to_string(state.playerLevel()));
    panel["xpneeded"].setText("XP Needed:" + std::to_string(needed));
    ui::fillBar(panel["expbar"], state.experience(), state.maxexp);
}

void openQuestClear(Game& game, Clip& panel) {
    GameState& state = game.state;
    constexpr Exit replay{"retrystagebt", "Replay", "retry", ReturnTarget::SquadSelect};
    constexpr Exits exits{questStages, replay, home};
    layOutQuestClear(panel, state, exits);
    panel["leev"].visible = state.leveel == Flag::On;
    panel["showchoco"].visible = false;
    showRewardBox(panel, state, number(state.winmega));
    showExperience(panel, state);
    armExits(game, panel, exits);

    state.timerr = ticksPerLevel;
    game.everyTick(questClearLoopId, [&state, &panel] {
        showDueChocolates(panel, state);
        runLevelUps(state);
        showExperience(panel, state);
    });
    // The panel gives the levels one at a time; a player who leaves it, by a button, for the
    // background or out of the game, is given the rest at once.
    game.onLeaving(levelsOnLeavingId, [&state] { finishLevelUps(state); });
}

}  // namespace

void addResultPanels(Game& game, Clip& holder) {
    const auto add = [&](ResultView view, const char* name, void (*open)(Game&, Clip&)) {
        holder.page(view, [&game, name, open](Clip& page) { open(game, page.add(name)); });
    };
    add(ResultView::RaidWon, "youwinao_3123", openRaidWin);
    add(ResultView::Defeated, "losese_3130", openDefeat);
    add(ResultView::RunOver, "gameo4_3134", openRunOver);
    add(ResultView::QuestCleared, "iwianw_3136", openQuestClear);
    // Hidden until showPanel asks for it.
    layOutRankButton(holder).visible = false;
}

// Marks a level as due without giving it. Reaching the need exactly is enough: 100 of 100 raises
// the level and leaves 0.
bool startDueLevelUp(GameState& state) {
    if (state.experience() < state.maxexp) return false;

    state.leveel = Flag::On;
    state.levelup = LevelUpStep::Raise;
    state.prevyo = state.experience();
    state.prevexp = state.maxexp;
    return true;
}

}  // namespace mirakosu::battle
