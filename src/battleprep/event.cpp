/*
 * Fills the event page from the chocolate counts in the game state and sends its buttons on.
 * Screens take no arguments, so a handler first writes the choice, such as the gacha case or the
 * quest, to the state and then calls `goTo`.
 */
#include "battleprep/event.h"

#include "battleprep/event_layout.h"

namespace mirakosu::battleprep {

void enterEventPage(Game& game) {
    GameState& state = game.state;
    Clip& screen = game.stage.screen;
    layOutEventPage(screen);
    game.scores.submit(boards::chocolatesEarned(), state.chocolatesEarned());
    screen["choco"].setText(state.chocolateBalance());
    screen["totalchoco"].setText(state.chocolatesEarned());

    screen["egachabt"].onRelease = game.clicking([&game] {
        game.state.gachacase = eventCase;
        game.state.musicplay = Music::Restart;
        game.goTo(Screen::CapsuleGame);
    });
    screen["equestbt"].onRelease = game.clicking([&game] { openEventQuest(game); });
    screen["elevelbt"].onRelease = game.clicking([&game] { game.goTo(Screen::LevelUp); });
    screen["eleaderbt"].onRelease =
        game.clicking([&game] { game.scores.show(boards::chocolatesEarned()); });
    screen["backbtgg"].onRelease = game.clicking([&game] { game.goTo(Screen::Home); });
}

void enterEventIntro(Game& game) {
    layOutEventIntro(game.stage.screen);
}

// `enterQuestStages` reads `queststage` to choose what it lists and where its Back button leads,
// so it is set before the change of screen.
void openEventQuest(Game& game) {
    game.state.battlemode = BattleMode::Quest;
    game.state.queststage = eventQuest;
    game.goTo(Screen::QuestStages);
}

}  // namespace mirakosu::battleprep
