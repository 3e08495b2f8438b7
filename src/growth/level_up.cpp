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
    switch (rarity) {
        case Rarity::Rare: return 2;
        case Rarity::SuperRare: return 3;
        case Rarity::UltraRare: return 4;
        case Rarity::MegaRare: return 5;
    }
    return std::nullopt;
}

bool canGrow(const GameState& state) {
    return isUnit(state.pick) && state.c[state.pick] < maxUnitLevel;
}

// The price is the one on display.
bool canBuyLevel(GameState& state) {
    return canGrow(state) && state.chocolateBalance() >= state.chocoreq;
}

void buyLevel(Game& game) {
    GameState& state = game.state;
    state.chocolateBalance() -= state.chocoreq;
    game.sounds.play(sound::victory);
    ++state.c[state.pick];
    game.stage.screen["leev"].play(celebrationView);
    state.requestSave();
    state.levelwithchoco = Request::Idle;
}

void showDetails(Clip& box, GameState& state) {
    box["namex"].setText(state.namef);
    box["levelx"].setText("Level " + std::to_string(state.levelf));
    box["char"].show(state.pick);
    box["elementx"].show(state.elementf);
    box["bgx"].show(state.elementf);
    box["stars"].show(state.rarityf);
    box["hp"].setText(baseHp(state.levelf, state.rarityf));
    box["attack"].setText(baseAttack(state.levelf, state.rarityf));
    box["choco"].setText(state.chocolateBalance());
}

void priceNextLevel(Clip& box, GameState& state) {
    state.chocorare = priceFactor(state.rarityf).value_or(state.chocorare);
    state.chocoreq = state.levelf * state.chocorare;
    box["reqchoco"].setText(state.chocoreq);
    box["maxed"].visible = !canGrow(state);
    ui::dim(box["levelbt"], !canBuyLevel(state));
}

// A new pick reaches the details a tick later, once the lookup has described it.
void updatePage(Game& game) {
    GameState& state = game.state;
    Clip& screen = game.stage.screen;
    if (state.levelwithchoco == Request::Pending) buyLevel(game);
    screen["allcasesx"].show(state.unitpage);
    showDetails(screen["lvlbox"], state);
    priceNextLevel(screen["lvlbox"], state);

    if (state.pickswitch == Request::Pending) {
        screen["charlon"].show(state.pickchar);
        state.requestUnitInfo(ownedUnitAt(state, state.pickchar).value_or(state.pick));
        state.pickswitch = Request::Idle;
    }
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
    Clip& look = screen["levelbt"];
    screen["levelbta"].onPress = [&look] { look.show(ui::ButtonLook::Pressed); };
    screen["levelbta"].onRelease = [&game, &look] {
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
    state.levelwithchoco = Request::Idle;
    state.chocorare = 1;
    state.chocoreq = 1;
    const Int firstOfCase = unitOfPrize(state.gachacase, 1);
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
