/*
 * Copies the battle state onto the arena's clips. Showing has one side effect on the state: the
 * burst gauges are cut back to their capacity. The end of the battle matters here too, since it
 * freezes the boss level and withdraws the bursts, while the bars go on following the state.
 */
#include "battle/display.h"

#include <algorithm>

#include "battle/cards_layout.h"
#include "battle/modes.h"
#include "ui/widgets.h"

namespace mirakosu::battle {
namespace {

// A quest's opponents all have one level, which their spawn shows.
void showBossLevel(Arena& arena) {
    const GameState& state = arena.state;
    if (isRaid(state)) arena.bossLevel.setText(state.stage[state.stagenum]);
    // A run that has beaten no one yet shows level 1, not 0.
    if (isRun(state)) arena.bossLevel.setText(std::max<Int>(state.defeated, 1));
}

// Button, marker and touch area change together; otherwise the attack button would take presses
// meant for the burst.
void offerBurst(Fighter& fighter, bool offered) {
    fighter.burstButton.visible = offered;
    fighter.burstMarker.visible = offered;
    fighter.attackButton.touchArea = attackTouchArea(offered);
}

// What a gauge gains beyond full is lost here. Once the battle is over, no burst is offered.
void showGauge(GameState& state, Fighter& fighter) {
    // A reference, so the cut reaches the state: a charge of 130 with a capacity of 100 is stored
    // as 100. The test for a full gauge below can then be a plain equality.
    Int& charge = state.burst[fighter.position];
    const Int capacity = state.burstmax[fighter.position];
    charge = std::min(charge, capacity);
    ui::fillBar(fighter.gauge, charge, capacity);
    offerBurst(fighter, charge == capacity && state.gameover == BattleEndState::Running);
}

}  // namespace

void showHud(Arena& arena) {
    GameState& state = arena.state;
    if (state.gameover == BattleEndState::Running) showBossLevel(arena);
    arena.autoButton.show(state.autobattle);
    arena.bossFigure.show(state.bosschar);
    // In a raid the stage number doubles as the boss's element; in the other modes the state names
    // it.
    arena.bossElement.show(isRaid(state) ? Element{state.stagenum} : state.bosselement);
    arena.bossHp.show(state.enemyhp, state.enemymaxhp);
    arena.squadHp.show(state.hp, state.maxhp);
    for (Fighter& fighter : arena.fighters) showGauge(state, fighter);
}

void showProgress(Arena& arena) {
    GameState& state = arena.state;
    // The view is the opponent now being fought, so it starts at 1 with none beaten.
    if (isQuest(state)) arena.questBox.show(state.defeated + 1);
    if (isRun(state)) {
        arena.runCount.setText(state.defeated);
        arena.runBest.setText(bestRun(state));
    }
}

void showClock(Arena& arena, Int seconds, Int ticks) {
    arena.clockSeconds.setText(seconds);
    // Seven ticks read "07", which keeps two digits after the point.
    arena.clockTicks.setText((ticks < 10 ? "0" : "") + std::to_string(ticks));
}

void showSquad(Arena& arena) {
    const GameState& state = arena.state;
    // Without a pending load or a valid squad the cards keep what they show, and no slot is looked
    // up.
    if (state.battleload != Request::Pending || !state.squadIsValid()) return;

    for (Fighter& fighter : arena.fighters) {
        const Int slot = state.slotAt(fighter.position);
        fighter.quote.setText(state.unittext[slot]);
        fighter.cutInFigure.show(state.unit[slot]);
        fighter.figure.show(state.unit[slot]);
        fighter.portrait.show(state.unit[slot]);
        fighter.element.show(state.unitelement[slot]);
        fighter.readyGlow.show(state.unitelement[slot]);
        fighter.rarity.show(state.unitrarity[slot]);
        fighter.level.setText(state.unitlevel[slot]);
    }
}

// Hides the glow as well, which showGauge() leaves alone.
void restSquad(Arena& arena) {
    for (Fighter& fighter : arena.fighters) {
        offerBurst(fighter, false);
        fighter.readyGlow.visible = false;
    }
}

void holdFiguresStill(Arena& arena) {
    arena.bossIdle.show(1);
    for (Fighter& fighter : arena.fighters) fighter.idle.show(1);
}

}  // namespace mirakosu::battle
