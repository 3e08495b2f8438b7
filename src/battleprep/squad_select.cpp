/*
 * Runs the choice of a squad before a battle. Entry builds the screen first, because the later
 * steps look up its clips by name; then it sets up the battle, previews the opponents and attaches
 * the handlers. The handlers mostly change the shared game state, and two tick loops carry those
 * changes to the squad strip, the gem refusal and the power figures. Starting brings slots and
 * power up to date itself, takes the boost's price and moves on to the battle.
 */
#include "battleprep/squad_select.h"

#include "battleprep/battle_power.h"
#include "battleprep/battle_setup.h"
#include "battleprep/experience_boosts.h"
#include "battleprep/opponent_preview.h"
#include "battleprep/power_preview.h"
#include "battleprep/squad_select_layout.h"
#include "battleprep/way_back.h"
#include "data/paging.h"
#include "shell/slot_refresh.h"
#include "shell/squad_strip.h"

namespace mirakosu::battleprep {
namespace {

// Paging withdraws the request for slot copies, so one that is still pending is served first.
void pageSquad(GameState& state, Turn turn) {
    if (state.refreshunit == Request::Pending) refreshSlots(state);
    state.squad = turn(state.squad, squadCount);
    state.refreshunit = Request::Idle;
}

// Only quests charge for a boost, so in other modes the price is 0 whatever `expup` holds.
Int priceOfStart(const GameState& state) {
    return state.battlemode == BattleMode::Quest ? offerOf(state.expup).gems : 0;
}

// A price of 0 passes without a look at the balance. Otherwise an exact balance is enough: a price
// of 5 passes with 5 gems and fails with 4.
bool canStart(const GameState& state) {
    const Int price = priceOfStart(state);
    return price == 0 || state.gems() >= price;
}

// Gems may come at any time, as the video's reward does on the return to the game.
void showRefusal(Clip& screen, const GameState& state) {
    screen["shortofgems"].visible = !canStart(state);
}

void showBoost(Clip& screen, const GameState& state) {
    screen["expsel"].show(highlightOf(state.expup));
    showRefusal(screen, state);
}

void armBoostToggles(Game& game, Clip& screen) {
    GameState& state = game.state;
    for (const BoostOffer& offer : boostOffers) {
        // An offer without a toggle name has no clip to wire.
        if (offer.toggle == nullptr) continue;
        screen[offer.toggle].onRelease = game.clicking([&screen, &state, boost = offer.boost] {
            // A tap on the boost already chosen clears it, and a tap on another replaces it, so no
            // two are ever active together.
            state.expup = state.expup == boost ? ExperienceBoost::None : boost;
            showBoost(screen, state);
        });
    }
    showBoost(screen, state);
}

void startBattle(Game& game) {
    GameState& state = game.state;
    // Leaves before the click sound and before anything is changed, so a refused start has no
    // effect.
    if (!canStart(state)) return;

    // No tick need have passed since the entry, or since the squad or the boost was chosen.
    refreshSlots(state);
    workOutPower(state);

    game.sounds.click();
    // This is the price that canStart weighed against the balance. Outside quests it is 0 and the
    // gems stay as they are.
    state.gems() -= priceOfStart(state);
    if (state.battlemode != BattleMode::Quest) state.advanceTutorial();
    state.musicplay = Music::Restart;
    game.goTo(Screen::Battle);
}

// Where a battle of that mode is picked.
Screen menuOf(BattleMode mode) {
    // Every mode that is neither quest nor raid leads back to the battle pick.
    if (mode == BattleMode::Quest) return Screen::QuestStages;
    return mode == BattleMode::Raid ? Screen::RaidStages : Screen::BattlePick;
}

}  // namespace

void enterSquadSelect(Game& game) {
    GameState& state = game.state;
    Clip& screen = game.stage.screen;
    layOutSquadSelect(screen, state.queststage, state.questpick);
    game.sounds.startDueMusic(sound::menux);
    setUpBattle(game);
    previewOpponents(screen, state);

    armWayBack(game, screen["backbtaaa"], menuOf(state.battlemode));
    screen["nextsquadbt2"].onRelease = game.clicking([&state] { pageSquad(state, pageAfter); });
    screen["prevsquadbt2"].onRelease = game.clicking([&state] { pageSquad(state, pageBefore); });
    screen["startbattlebt"].onRelease = [&game] { startBattle(game); };
    if (state.battlemode == BattleMode::Quest) armBoostToggles(game, screen);

    game.everyTick("loopxxf", [&screen, &state] {
        showSquadStrip(screen, state, {"squadselect2", "ss"});
        showRefusal(screen, state);
    });
    // Power is worked out anew on every tick, so paging need not ask for it.
    game.everyTick("loopxfxko", [&screen, &state] {
        workOutPower(state);
        previewPower(screen, state);
        if (state.lowAnimation()) holdOpponentsStill(screen);
    });
}

}  // namespace mirakosu::battleprep
