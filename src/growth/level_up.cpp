/*
 * Sells levels for chocolates to the unit picked from a grid of cases. Handlers don't change the
 * unit themselves: they leave a pending request in the state, for a purchase or for a newly tapped
 * slot. The page's loop serves the purchase first and then the pick, and redraws everything from
 * the state afterwards. The same check guards the button's look, its release and the purchase
 * itself.
 */
#include "growth/level_up.h"

#include "data/paging.h"
#include "data/units.h"
#include "growth/level_up_layout.h"
#include "shell/case_grid.h"
#include "ui/widgets.h"

namespace mirakosu::growth {
namespace {

// Chocolates per level already reached.
std::optional<Int> priceFactor(Rarity rarity) {
    // A unit of the third rarity listed, at level 3, costs 3 * 4 = 12 for its next level.
    switch (rarity) {
        case Rarity::Rare: return 2;
        case Rarity::SuperRare: return 3;
        case Rarity::UltraRare: return 4;
        case Rarity::MegaRare: return 5;
    }
    // Callers replace a missing factor with the last one noted in the state.
    return std::nullopt;
}

bool canGrow(const GameState& state) {
    // The pick is tested first because it is then used as an index.
    return isUnit(state.pick) && state.c[state.pick] < maxUnitLevel;
}

// The picked unit's next level costs its rarity's factor times the level it has now, whichever
// unit was picked or raised since the page last showed it.
Int levelPrice(const GameState& state) {
    // With no unit picked there is nothing to work out, so the price noted last stands.
    if (!isUnit(state.pick)) return state.chocoreq;
    return state.c[state.pick] *
           priceFactor(unitEntry(state.pick).rarity).value_or(state.chocorare);
}

bool canBuyLevel(const GameState& state) {
    return canGrow(state) && state.chocolateBalance() >= levelPrice(state);
}

// Keeps the price on show in the state, with the factor that it was worked out from.
void notePrice(GameState& state) {
    if (!isUnit(state.pick)) return;
    state.chocorare = priceFactor(unitEntry(state.pick).rarity).value_or(state.chocorare);
    state.chocoreq = levelPrice(state);
}

void buyLevel(Game& game) {
    GameState& state = game.state;
    // Cleared before the check, so that a refused purchase is not tried again on the next tick.
    state.levelwithchoco = Request::Idle;
    if (!canBuyLevel(state)) return;

    // Pay before the level rises, because the price depends on it: with a factor of 2, going from
    // level 3 costs 6, but read after the rise it would be 8.
    state.chocolateBalance() -= levelPrice(state);
    game.sounds.play(sound::victory);
    ++state.c[state.pick];
    game.stage.screen["leev"].play(celebrationView);
    state.requestSave();
}

// The box describes the unit picked as it stands in this frame.
void showDetails(Clip& box, const GameState& state) {
    const UnitEntry& unit = unitEntry(state.pick);
    const Int level = state.c[state.pick];
    box["namex"].setText(unit.name);
    box["levelx"].setText("Level " + std::to_string(level));
    box["char"].show(state.pick);
    box["elementx"].show(unit.element);
    box["bgx"].show(unit.element);
    box["stars"].show(unit.rarity);
    box["hp"].setText(baseHp(level, unit.rarity));
    box["attack"].setText(baseAttack(level, unit.rarity));
    box["choco"].setText(state.chocolateBalance());
}

void showPrice(Clip& box, GameState& state) {
    notePrice(state);
    box["reqchoco"].setText(state.chocoreq);
    box["maxed"].visible = !canGrow(state);
    ui::dim(box["levelbt"], !canBuyLevel(state));
}

// A level bought and a slot tapped since the last frame both show in this one.
void updatePage(Game& game) {
    GameState& state = game.state;
    Clip& screen = game.stage.screen;
    // The purchase goes before the switch, so it raises the unit that was picked when the button
    // was released.
    if (state.levelwithchoco == Request::Pending) buyLevel(game);
    if (state.pickswitch == Request::Pending) {
        screen["charlon"].show(state.pickchar);
        // A slot without an owned unit moves the mark but asks for the unit picked before.
        state.requestUnitInfo(ownedUnitAt(state, state.pickchar).value_or(state.pick));
        state.pickswitch = Request::Idle;
    }

    screen["allcasesx"].show(state.unitpage);
    // The details index tables by the pick and need a real unit; the price copes without one.
    if (isUnit(state.pick)) showDetails(screen["lvlbox"], state);
    showPrice(screen["lvlbox"], state);
    showCaseGrid(screen, state);
}

void pickSlot(GameState& state, Int position) {
    state.pickchar = position;
    state.pickswitch = Request::Pending;
}

void armGrid(Game& game, Clip& screen) {
    GameState& state = game.state;
    const auto turnPage = [&](Turn turn) {
        return game.clicking([&state, &screen, turn] {
            state.unitpage = turn(state.unitpage, caseCount);
            // The mark belongs to a slot of the page just left, so it goes.
            screen["charlon"].show(noSlotMarkedView);
        });
    };
    screen["nextbtf"].onRelease = turnPage(pageAfter);
    screen["prevbtf"].onRelease = turnPage(pageBefore);
    for (Int position = 1; position <= prizesPerCase; ++position) {
        screen("us", position).onRelease =
            game.clicking([&state, position] { pickSlot(state, position); });
    }
}

void armLevelButton(Game& game, Clip& screen) {
    // This is the visible face; the touches land on a separate zone, levelbta.
    Clip& look = screen["levelbt"];
    screen["levelbta"].onPress = [&look] { look.show(ui::ButtonLook::Pressed); };
    screen["levelbta"].onRelease = [&game, &look] {
        // The face springs back before the check, or a refused release would leave it pressed.
        look.show(ui::ButtonLook::Normal);
        if (!canBuyLevel(game.state)) return;
        game.sounds.click();
        game.state.levelwithchoco = Request::Pending;
    };
}

}  // namespace

void enterLevelUp(Game& game) {
    GameState& state = game.state;
    Clip& screen = game.stage.screen;
    layOutLevelUp(screen);
    // Drops a purchase still pending from an earlier visit, which the first tick would otherwise
    // carry out.
    state.levelwithchoco = Request::Idle;
    state.chocorare = 1;
    state.chocoreq = 1;
    const Int firstOfCase = unitOfPrize(state.gachacase, 1);
    // Starts on the first unit of the current case if it is owned, and otherwise keeps the last
    // pick.
    state.requestUnitInfo(state.owns(firstOfCase) ? firstOfCase : state.pick);
    pickSlot(state, 1);

    game.everyTick("loopxfh", [&game] { updatePage(game); });
    armGrid(game, screen);
    armLevelButton(game, screen);
    screen["backbtggg"].onRelease = game.clicking([&game] {
        game.goTo(game.state.fromcase == Flag::On ? Screen::CaseChoice : Screen::EventPage);
    });
}

}  // namespace mirakosu::growth
