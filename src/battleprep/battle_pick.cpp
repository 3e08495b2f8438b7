/*
 * Runs the screen on which the player chooses a kind of battle. The layout has to come first,
 * because the records and the button handlers are attached to clips that it names. A mode button
 * stores its mode in the game state before moving on, while the event quest goes through
 * openEventQuest instead.
 */
#include "battleprep/battle_pick.h"

#include "battleprep/battle_pick_layout.h"
#include "battleprep/event.h"

namespace mirakosu::battleprep {
namespace {

struct ModeButton {
    const char* name;
    Voice voice;
    BattleMode mode;
    Screen next;
};

constexpr ModeButton modeButtons[] = {
    {"raidbt", sound::raidsfx, BattleMode::Raid, Screen::RaidStages},
    {"questbt", sound::questsfx, BattleMode::Quest, Screen::QuestList},
    {"timebt", sound::timesfx, BattleMode::TimeAttack, Screen::SquadSelect},
    {"survivalbt", sound::survivalsfx, BattleMode::Survival, Screen::SquadSelect},
};

void showRecords(Clip& screen, const GameState& state) {
    screen["hss1"].setText(state.raidsWon());
    screen["hss2"].setText(state.bestTimeAttack());
    screen["hss3"].setText(state.bestSurvival());
    // Progress runs one ahead of the stages cleared, so a progress of 5 shows as 4.
    screen["hss4"].setText(state.questProgress() - 1);
}

}  // namespace

void enterBattlePick(Game& game) {
    Clip& screen = game.stage.screen;
    layOutBattlePick(screen);
    game.sounds.startDueMusic(sound::menux);
    showRecords(screen, game.state);

    for (const ModeButton& button : modeButtons) {
        screen[button.name].onRelease = game.clicking([&game, button] {
            game.sounds.say(button.voice);
            game.state.battlemode = button.mode;
            game.goTo(button.next);
        });
    }
    screen["eequestbt"].onRelease = game.clicking([&game] { openEventQuest(game); });
}

}  // namespace mirakosu::battleprep
