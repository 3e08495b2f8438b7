/*
 * Binds the shell's screens to their enter functions and sends the end of the reload transition to
 * the load step, through a handler that needs `game` to outlive it.
 */
#include "shell/shell.h"

#include "shell/home.h"
#include "shell/overlays_layout.h"
#include "shell/saving.h"
#include "shell/startup.h"

namespace mirakosu::shell {

void install(Game& game) {
    game.define(Screen::Boot, enterBoot);
    game.define(Screen::Load, enterLoad);
    game.define(Screen::Title, enterTitle);
    game.define(Screen::Home, enterHome);
    defineAutosave(game);
    game.stage.reloadTransition.script(reloadEndView, [&game] { goToLoad(game); });
}

}  // namespace mirakosu::shell
