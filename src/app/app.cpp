/*
 * Builds the game on the heap, lets the shell and then the other modules install themselves on it,
 * and enters the boot screen last, so that whatever they define is in place before the first
 * screen change.
 */
#include "app/app.h"

#include "battle/battle.h"
#include "battleprep/battleprep.h"
#include "catalogue/catalogue.h"
#include "gacha/gacha.h"
#include "growth/growth.h"
#include "panels/panels.h"
#include "shell/shell.h"
#include "squads/squads.h"

namespace mirakosu {

std::unique_ptr<Game> startGame(const Platform& platform, const Settings& settings,
                                std::uint64_t seed) {
    auto game = std::make_unique<Game>(platform, settings, seed);
    shell::install(*game);
    catalogue::install(*game);
    gacha::install(*game);
    squads::install(*game);
    growth::install(*game);
    panels::install(*game);
    battleprep::install(*game);
    battle::install(*game);
    game->goTo(Screen::Boot);
    return game;
}

}  // namespace mirakosu
