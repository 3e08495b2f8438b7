/*
 * Shows the squad's number in any case, but fills the portraits only for a valid squad, as
 * slotAt() needs one; otherwise they keep what they showed.
 */
#include "shell/squad_strip.h"

namespace mirakosu {

void showSquadStrip(scene::Clip& screen, const GameState& state, const SquadStripNames& names) {
    screen[names.number].show(state.squad);
    if (!state.squadIsValid()) return;

    for (Int position = 1; position <= squadSize; ++position) {
        const Int slot = state.slotAt(position);
        scene::Clip& portrait = screen(names.slots, position);
        portrait.show(state.unit[slot]);
        portrait["lvl"].setText(state.unitlevel[slot]);
    }
}

}  // namespace mirakosu
