/*
 * Runs the units screen: lays it out, redraws it from the state on each tick, and binds the paging
 * buttons. The paging handlers only change the state and set requests; showScreen draws the result
 * on its next tick, while the squad editor marks the squad's members on a tick of its own.
 */
#include "squads/units.h"

#include "data/paging.h"
#include "shell/case_grid.h"
#include "shell/squad_strip.h"
#include "squads/squad_editor.h"
#include "squads/units_layout.h"

namespace mirakosu::squads {
namespace {

// The tutorial arrives here on this step, and goes on to replace unit 1 in the first slot.
constexpr Int tutorialStepOfArrival = 11;

void hideSquadMarkers(Clip& screen) {
    for (Int position = 1; position <= prizesPerCase; ++position) {
        screen("insquad", position).visible = false;
    }
}

void showScreen(Clip& screen, GameState& state) {
    screen["allcases"].show(state.unitpage);
    screen["selected"].show(state.selectchar == 0 ? noSlotChosenView : state.selectchar);
    // Markers are hidden once per change, not on each tick; the editor's tick shows those that
    // still apply.
    if (state.unitupdate == Request::Pending) {
        screen["updating"].play(refreshFlashView);
        hideSquadMarkers(screen);
        state.unitupdate = Request::Idle;
    }
    showSquadStrip(screen, state, {"squadselect", "s"});
    showCaseGrid(screen, state);
}

void armPaging(Game& game, Clip& screen) {
    GameState& state = game.state;
    const auto turnPage = [&](Turn turn) {
        return game.clicking([&state, turn] {
            state.unitpage = turn(state.unitpage, caseCount);
            state.unitupdate = Request::Pending;
        });
    };
    // Another squad has other members, so the markers need a reset as well as the unit copies.
    const auto turnSquad = [&](Turn turn) {
        return game.clicking([&state, turn] {
            state.squad = turn(state.squad, squadCount);
            state.refreshunit = Request::Pending;
            state.unitupdate = Request::Pending;
        });
    };
    screen["nextbt"].onRelease = turnPage(pageAfter);
    screen["prevbt"].onRelease = turnPage(pageBefore);
    screen["nextsquadbt"].onRelease = turnSquad(pageAfter);
    screen["prevsquadbt"].onRelease = turnSquad(pageBefore);
}

}  // namespace

void enterUnits(Game& game) {
    GameState& state = game.state;
    Clip& screen = game.stage.screen;
    // Comes first, because the code below finds its clips by name.
    layOutUnits(screen);
    if (state.tutorial == tutorialStepOfArrival) {
        state.unitpage = 1;
        state.squad = 1;
        state.unit[1] = 1;
    }
    state.requestSave();
    // The markers are hidden directly here, so a leftover request would only add a flash on entry.
    state.unitupdate = Request::Idle;
    hideSquadMarkers(screen);

    game.everyTick("loopxf", [&screen, &state] { showScreen(screen, state); });
    armPaging(game, screen);
    startSquadEditor(game);
}

}  // namespace mirakosu::squads
