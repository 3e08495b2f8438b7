/*
 * Runs the quest list and the stages of the picked quest. The pick travels through the game state:
 * a quest's button sets `queststage`, the stage screen copies that quest's rows into the per-stage
 * lists, and a stage's button sets `questpick` before going to squad select. Both screens draw
 * their layout first, then find its parts by name to fill them.
 */
#include "battleprep/quests.h"

#include "battleprep/quest_progress.h"
#include "battleprep/quests_layout.h"

namespace mirakosu::battleprep {
namespace {

void showQuestProgress(Clip& button, const GameState& state, QuestId quest) {
    const bool open = isQuestOpen(state, quest);
    // Quest 1 is open from the start and has no lock to look up.
    if (quest > 1) button("lockstage", quest).visible = !open;
    if (!open) button.onHold = nullptr;
    for (Int stage = 1; stage <= stagesPerQuest; ++stage) {
        button("pip", stage).show(standingOf(state, quest, stage));
    }
}

// The button calls this without `clicking`, so a locked quest does nothing at all and an open one
// plays its click here.
void pickQuest(Game& game, QuestId quest) {
    if (!isQuestOpen(game.state, quest)) return;

    game.sounds.click();
    game.state.queststage = quest;
    game.goTo(Screen::QuestStages);
}

// Squad select takes the picked stage's level and experience from these lists.
void listStages(GameState& state) {
    for (Int stage = 1; stage <= stagesPerQuest; ++stage) {
        const auto row = questStage(state.queststage, stage);
        if (!row) continue;
        state.enemynum[stage] = row->portrait;
        state.enemyname[stage] = row->name;
        state.enemylevels[stage] = row->level;
        state.xpgains[stage] = row->experience;
    }
}

void showStageCard(Clip& card, const GameState& state, Int stage) {
    card["namex"].setText(state.enemyname[stage]);
    card["lvlx"].setText(state.enemylevels[stage]);
    card["xpx"].setText(state.xpgains[stage]);
    card["char"].show(state.enemynum[stage]);
    // Low animation holds the figure on its first view, once `show` has picked the unit.
    if (state.lowAnimation()) card["char"]["char"].show(1);
    card["standing"].show(standingOf(state, state.queststage, stage));
}

// Called for open stages alone; the others keep the lock the layout gave them and get no release
// handler.
void openStage(Game& game, Int stage) {
    Clip& button = game.stage.screen("queststg", stage);
    if (stage > 1) button("lockstg", stage).visible = false;
    button.onRelease = game.clicking([&game, stage] {
        game.state.questpick = stage;
        game.goTo(Screen::SquadSelect);
    });
}

}  // namespace

void enterQuestList(Game& game) {
    Clip& screen = game.stage.screen;
    layOutQuestList(screen);
    game.sounds.startDueMusic(sound::menux);

    screen["backbta"].onRelease = game.clicking([&game] { game.goTo(Screen::BattlePick); });
    for (QuestId quest = 1; quest <= questCount; ++quest) {
        Clip& button = screen("questbt", quest);
        showQuestProgress(button, game.state, quest);
        button.onRelease = [&game, quest] { pickQuest(game, quest); };
    }
}

void enterQuestStages(Game& game) {
    GameState& state = game.state;
    Clip& screen = game.stage.screen;
    layOutQuestStages(screen, state.queststage);
    screen["banna"].show(state.queststage);
    game.sounds.startDueMusic(sound::menux);

    screen["backbtaa"].onRelease = game.clicking([&game] {
        // The event quest isn't on the quest list, so Back returns to the event page.
        game.goTo(game.state.queststage == eventQuest ? Screen::EventPage : Screen::QuestList);
    });
    // The cards read these lists, so they are filled first.
    listStages(state);
    for (Int stage = 1; stage <= stagesPerQuest; ++stage) {
        showStageCard(screen("stgz", stage), state, stage);
        if (isStageOpen(state, state.queststage, stage)) openStage(game, stage);
    }
}

}  // namespace mirakosu::battleprep
