/*
 * Runs the album, which shows the units page by page in a fixed set of numbered slots. The page
 * number in the state is the one thing that a turn changes. A loop redraws the title, the shelves
 * and the slots from it on each tick, so the handlers never draw a page themselves.
 */
#include "growth/album.h"

#include "data/paging.h"
#include "data/units.h"
#include "growth/album_layout.h"
#include "ui/unit_views.h"

namespace mirakosu::growth {
namespace {

constexpr Int unitsPerPage = casesPerAlbumPage * prizesPerCase;

// Pages and slots both count from 1. With 30 units to a page, slot 5 of page 2 is 30 * 1 + 5 =
// unit 35.
Int unitInSlot(const GameState& state, Int slot) {
    return unitsPerPage * (state.collepage - 1) + slot;
}

void showPage(Clip& screen, const GameState& state) {
    screen["unitpagex"].setText("Units " + std::to_string(unitInSlot(state, 1)) + "-" +
                                std::to_string(unitInSlot(state, unitsPerPage)));
    screen["shelves"].show(state.collepage);
    for (Int slot = 1; slot <= unitsPerPage; ++slot) {
        const Int unit = unitInSlot(state, slot);
        Clip& portrait = screen("cu", slot);
        // The portraits are hidden for as long as a request for unit information is under way.
        portrait.visible = state.loadinfo == UnitInfo::Idle;
        ui::showInSlot(portrait, unit, state.c[unit]);
    }
}

void openCard(Game& game, Int unit) {
    // A slot whose unit is not owned ignores the tap, without even a click.
    if (!game.state.owns(unit)) return;

    game.state.requestUnitInfo(unit);
    game.stage.unitCard.show(PanelView::Open);
    game.sounds.click();
}

}  // namespace

void enterAlbum(Game& game) {
    GameState& state = game.state;
    Clip& screen = game.stage.screen;
    // The layout comes first because the lines below look its clips up by name.
    layOutAlbum(screen);
    state.collepage = 1;
    state.collepagemax = unitCount / unitsPerPage;
    screen["owned"].setText(std::to_string(state.unitsOwned()) + " / " + std::to_string(unitCount));
    game.everyTick("loopxe", [&screen, &state] { showPage(screen, state); });

    const auto turnPage = [&](Turn turn) {
        return game.clicking(
            [&state, turn] { state.collepage = turn(state.collepage, state.collepagemax); });
    };
    screen["nextpage3"].onRelease = turnPage(pageAfter);
    screen["prevpage3"].onRelease = turnPage(pageBefore);
    for (Int slot = 1; slot <= unitsPerPage; ++slot) {
        screen("cu", slot).onRelease = [&game, slot] {
            // The unit is worked out at the tap and not here, since the same slot stands for
            // another unit after a turn.
            openCard(game, unitInSlot(game.state, slot));
        };
    }
}

}  // namespace mirakosu::growth
