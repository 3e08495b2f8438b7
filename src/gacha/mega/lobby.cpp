/*
 * Builds the mega lobby, fills in the gems and the best score, and wires its three buttons. A pull
 * that the gems do not cover is held back twice: its button is dimmed on entry, and the handler
 * checks the balance again before it leaves the screen.
 */
#include "gacha/mega/lobby.h"

#include "data/mega_draw.h"
#include "gacha/leaderboard.h"
#include "gacha/mega/lobby_layout.h"
#include "ui/widgets.h"

namespace mirakosu::gacha {
namespace {

void goBack(Game& game) {
    GameState& state = game.state;
    // `fromhome` picks the return target and is then cleared, so it serves one return only.
    state.backx = state.fromhome == Flag::On ? ReturnTarget::Home : ReturnTarget::CaseChoice;
    state.fromhome = Flag::Off;
    state.musicplay = Music::Keep;
    game.goTo(Screen::Home);
}

// The pull itself takes the gems.
void startPull(Game& game) {
    if (game.state.gems() < megaPullPrice) return;

    game.sounds.click();
    game.state.musicplay = Music::Restart;
    game.goTo(Screen::MegaPull);
}

}  // namespace

void enterMegaLobby(Game& game) {
    GameState& state = game.state;
    Clip& screen = game.stage.screen;
    layOutMegaLobby(screen);
    screen["ticketsg"].setText("x" + std::to_string(state.gems()));
    screen["leadah"]["highscorex"].setText(state.bestMegaScore());
    ui::dim(screen["gachabtg"], state.gems() < megaPullPrice);
    game.sounds.startDueMusic(sound::menux);
    state.requestSave();

    screen["backbtg"].onClick = game.clicking([&game] { goBack(game); });
    // startPull sounds the click itself, and only once the price is met.
    screen["gachabtg"].onClick = [&game] { startPull(game); };
    screen["leaderbtg"].onClick = showingBoard(game, boards::megaPull());
}

}  // namespace mirakosu::gacha
