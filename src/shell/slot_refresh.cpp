/*
 * Caps the unit levels first, so that no level above `maxUnitLevel` is copied into a slot, and
 * marks the request as served at the end.
 */
#include "shell/slot_refresh.h"

#include <algorithm>

#include "data/units.h"

namespace mirakosu {

void refreshSlots(GameState& state) {
    for (Int& level : state.c) level = std::min(level, maxUnitLevel);
    state.capRaidLevels();

    for (Int slot = 1; slot <= slotCount; ++slot) {
        const Int unit = state.unit[slot];
        if (state.c.has(unit)) state.unitlevel[slot] = state.c[unit];
        // A slot whose number is no unit keeps its earlier element, rarity and quote.
        if (!isUnit(unit)) continue;

        const UnitEntry entry = squadSlotEntry(unit);
        state.unitelement[slot] = entry.element;
        state.unitrarity[slot] = entry.rarity;
        state.unittext[slot] = entry.quote;
    }
    state.refreshunit = Request::Idle;
}

}  // namespace mirakosu
