/*
 * Ties the units screen to its entry function, `enterUnits`.
 */
#include "squads/squads.h"

#include "squads/units.h"

namespace mirakosu::squads {

void install(Game& game) {
    game.define(Screen::Units, enterUnits);
}

}  // namespace mirakosu::squads
