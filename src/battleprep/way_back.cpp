/*
 * Wires a back button and dims it while the tutorial is unfinished.
 */
#include "battleprep/way_back.h"

#include "ui/widgets.h"

namespace mirakosu::battleprep {

void armWayBack(Game& game, Clip& button, Screen screen) {
    ui::dim(button, !game.state.tutorialFinished());
    button.onRelease = [&game, screen] {
        // Asked at each tap, so a button armed during the tutorial starts to work once that is
        // finished.
        if (!game.state.tutorialFinished()) return;

        game.sounds.click();
        game.goTo(screen);
    };
}

}  // namespace mirakosu::battleprep
