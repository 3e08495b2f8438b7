/*
 * Registers the loops for the shell tick and the unit detail lookup by name, then installs the
 * unit card, which reads what the lookup finds.
 */
#include "catalogue/catalogue.h"

#include "catalogue/shell_tick.h"
#include "catalogue/unit_card.h"

namespace mirakosu::catalogue {

void install(Game& game) {
    game.scene.loops.define("loopxxx", [&game] { runShellTick(game); });
    game.scene.loops.define("dataloop", [&game] { lookUpUnitDetails(game.state); });
    installUnitCard(game);
}

}  // namespace mirakosu::catalogue
