/*
 * Brings a unit's details to its card by way of fields in the game state. While `loadinfo` is
 * Requested, the lookup fills those fields, and the open card's loop copies them into its clips,
 * marks the request Taken and removes itself. A tap sets the request to Idle and closes the card.
 */
#include "catalogue/unit_card.h"

#include "catalogue/unit_card_layout.h"
#include "data/units.h"

namespace mirakosu::catalogue {
namespace {

void copyDetails(Game& game) {
    GameState& state = game.state;
    // Without a request the loop stays in place and looks again on the next tick, so the card may
    // open before the request is made.
    if (state.loadinfo != UnitInfo::Requested) return;

    Clip& card = game.stage.unitCard;
    card["namex"].setText(state.namef);
    card["levelx"].setText("Level " + std::to_string(state.levelf));
    card["quotex"].setText(state.quotef);
    card["char"].show(state.pick);
    card["hpx"].setText("HP: " + std::to_string(baseHp(state.levelf, state.rarityf)));
    card["atx"].setText("Attack: " + std::to_string(baseAttack(state.levelf, state.rarityf)));
    card["elementx"].show(state.elementf);
    card["bgx"].show(state.elementf);
    card["rarityx"].show(state.rarityf);
    card["stars"].show(state.rarityf);

    // Taken also stops the lookup, so a later change of `pick` does not alter the card already
    // filled.
    state.loadinfo = UnitInfo::Taken;
    game.scene.loops.remove("loopxeg");
}

}  // namespace

void lookUpUnitDetails(GameState& state) {
    // If `pick` is no unit, the fields keep what they held before.
    if (state.loadinfo != UnitInfo::Requested || !isUnit(state.pick)) return;

    const UnitEntry& entry = unitEntry(state.pick);
    state.namef = entry.name;
    state.levelf = state.c[state.pick];
    state.elementf = entry.element;
    state.rarityf = entry.rarity;
    state.quotef = entry.quote;
}

void installUnitCard(Game& game) {
    Clip& card = game.stage.unitCard;
    game.scene.loops.define("loopxeg", [&game] { copyDetails(game); });
    card.page(PanelView::Open, layOutUnitCard);
    // Covers a card that is closed before its loop has copied anything and removed itself.
    card.script(PanelView::Closed, [&game] { game.scene.loops.remove("loopxeg"); });
    card.script(PanelView::Open, [&game, &card] {
        game.scene.loops.add("loopxeg");
        card["tapper"].onRelease = game.clicking([&game, &card] {
            game.state.loadinfo = UnitInfo::Idle;
            card.show(PanelView::Closed);
        });
    });
}

}  // namespace mirakosu::catalogue
