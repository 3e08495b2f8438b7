#include "squads/squad_editor.h"

#include "shell/case_grid.h"

namespace mirakosu::squads {
namespace {

// The tutorial has the player choose this position and put this unit in it.
constexpr Int tutorialPosition = 1;
constexpr Int tutorialUnit = 2;

void choosePosition(GameState& state, Int position) {
    if (position == tutorialPosition) state.advanceTutorial();
    state.selectchar = position;
}

void nameUnit(GameState& state, Int gridPosition) {
    if (!state.squadIsValid() || state.selectchar < 1 || state.selectchar > squadSize) return;
    state.select[state.slotAt(state.selectchar)] = gridPosition;
}

// A unit that is not owned uses the choice up all the same.
void place(Game& game, Int slot) {
    GameState& state = game.state;
    if (const auto unit = ownedUnitAt(state, state.select[slot])) {
        state.unit[slot] = *unit;
        state.unitlevel[slot] = state.c[*unit];
        if (*unit == tutorialUnit) state.advanceTutorial();
    }
    game.sounds.click();
    state.unitupdate = Request::Pending;
    state.selectchar = 0;
    state.select[slot] = 0;
}

// The pages that the grid can place from: every page whose units have level fields.
bool pageHoldsUnits(const GameState& state) {
    return state.c.has(unitOfPrize(state.unitpage, 1));
}

// Only ever shows a marker: the screen's refresh hides them all.
void markSquadMembers(Clip& screen, const GameState& state) {
    if (!state.squadIsValid() || !pageHoldsUnits(state)) return;

    for (Int position = 1; position <= squadSize; ++position) {
        const Int gridPosition =
            state.unit[state.slotAt(position)] - unitOfPrize(state.unitpage, 0);
        if (gridPosition < 1 || gridPosition > prizesPerCase) continue;
        screen("insquad", gridPosition).visible = true;
    }
}

}  // namespace

void startSquadEditor(Game& game) {
    GameState& state = game.state;
    Clip& screen = game.stage.screen;
    state.selectchar = 0;
    state.select.fill(0);

    for (Int position = 1; position <= squadSize; ++position) {
        screen("s", position).onRelease =
            game.clicking([&state, position] { choosePosition(state, position); });
    }
    for (Int position = 1; position <= prizesPerCase; ++position) {
        screen("us", position).onRelease = [&state, position] { nameUnit(state, position); };
    }
    game.everyTick("selectloop", [&game, &state, &screen] {
        for (Int slot = 1; slot <= slotCount; ++slot) {
            if (state.select[slot] >= 1 && state.select[slot] <= prizesPerCase) place(game, slot);
        }
        markSquadMembers(screen, state);
    });
}

}  // namespace mirakosu::squads
