/*
 * Ties the id of each gacha screen to the function that builds it; the two repeat screens hold
 * nothing themselves and go straight on to the screen they repeat.
 */
#include "gacha/gacha.h"

#include "gacha/capsule/capsule_game.h"
#include "gacha/case_choice.h"
#include "gacha/mega/lobby.h"
#include "gacha/mega/pull.h"

namespace mirakosu::gacha {

void install(Game& game) {
    game.define(Screen::CaseChoice, enterCaseChoice);
    game.define(Screen::CapsuleGame, enterCapsuleGame);
    game.define(Screen::CapsuleRetry, [](Game& again) { again.goTo(Screen::CapsuleGame); });
    game.define(Screen::MegaLobby, enterMegaLobby);
    game.define(Screen::MegaPull, enterMegaPull);
    game.define(Screen::MegaPullAgain, [](Game& again) { again.goTo(Screen::MegaPull); });
}

}  // namespace mirakosu::gacha
