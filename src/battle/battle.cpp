/*
 * Registers the battle screen and sets it up on entry. The state is reset first, then the clips
 * are laid out, and only then does an Arena look them up. From there on control lies with
 * handlers: a press writes to the shared state, and the tick handlers read it to run the battle,
 * refresh the squad and follow the player's level.
 */
#include "battle/battle.h"

#include <memory>

#include "battle/battle_layout.h"
#include "battle/display.h"
#include "battle/ends.h"
#include "battle/loop.h"
#include "battle/menu.h"
#include "battle/modes.h"
#include "battle/results.h"
#include "battle/spawns.h"
#include "battle/turns.h"
#include "data/experience.h"

namespace mirakosu::battle {
namespace {

void arrangeForMode(Arena& arena) {
    GameState& state = arena.state;
    const bool timed = isTimeAttack(state);
    // A time attack waits with `startbattle` off until the start button sets it, and begins
    // without auto battle. The other modes start at once and keep the auto setting as they find
    // it.
    state.startbattle = flagFor(!timed);
    if (timed) state.autobattle = Flag::Off;

    Clip& start = arena.screen["starto"];
    start.show(flagFor(timed));
    start.visible = timed;
    arena.autoButton.visible = !timed;
    arena.clock.visible = timed;
    arena.runBox.visible = isRun(state);
    arena.questBox.visible = isQuest(state);
    for (Int opponent = 1; opponent <= opponentsPerStage; ++opponent) {
        arena.questBox("char", opponent).show(state.enemy[opponent]);
    }
    for (Fighter& fighter : arena.fighters) fighter.advantage.visible = !isRaid(state);
    arena.screen["bgx"].show(isQuest(state) ? backdropOfQuest(state.queststage) : state.stagenum);
}

// A press only leaves a request: the battle loop carries it out.
void armFighter(GameState& state, Fighter& fighter) {
    // The check runs at the moment of the press, not when the button is armed. A press that
    // mayAct() refuses leaves the request as it was.
    const auto requesting = [&state, position = fighter.position](Request& request) {
        return [&state, &request, position] {
            if (mayAct(state, position)) request = Request::Pending;
        };
    };
    fighter.attackButton.onPress = requesting(state.doatk[fighter.position]);
    fighter.burstButton.onPress = requesting(state.doskill[fighter.position]);
}

void armButtons(Arena& arena) {
    Game& game = arena.game;
    GameState& state = arena.state;
    for (Fighter& fighter : arena.fighters) armFighter(state, fighter);

    arena.autoButton.onPress =
        game.clicking([&state] { state.autobattle = flagFor(state.autobattle == Flag::Off); });
    arena.screen["battlemenubt"].onRelease =
        game.clicking([&menu = arena.menu] { menu.show(PanelView::Open); });
    arena.rankButton.onRelease = game.clicking([&game] {
        game.scores.signIn();
        if (!isQuest(game.state)) game.scores.show(boardOf(game.state));
    });

    Clip& start = arena.screen["starto"];
    start.onRelease = game.clicking([&state, &start] {
        state.startbattle = Flag::On;
        start.visible = false;
    });
}

// Once the battle is over, each level gained meets a requirement of its own.
void followPlayerLevel(GameState& state) {
    // Running has to stay the lowest of the end states for this comparison to hold.
    if (state.gameover > BattleEndState::Running) {
        state.maxexp = experienceToLeave(state.playerLevel());
    }
}

void enterBattle(Game& game) {
    GameState& state = game.state;
    game.sounds.startDueMusic(isQuest(state) ? trackOf(state.queststage) : sound::battlemusicx);
    resetClock(state);
    resetTurns(state);
    resetSpawns(state);
    resetEnd(state);
    // Both sides start at full HP, so the two maxima have to be right by this point.
    state.enemyhp = state.enemymaxhp;
    state.hp = state.maxhp;
    // showSquad() does nothing unless this is pending, so it is set ahead of the first call below.
    state.battleload = Request::Pending;

    layOutBattle(game.stage.screen, state);
    addResultPanels(game, game.stage.screen["winner"]);
    addMenu(game, game.stage.screen["battlemenu"]);
    // The constructor looks up clips such as `rankbt` inside `winner`, which the layout adds
    // empty, so the panels and the menu come first. The tick handlers share ownership, which keeps
    // the arena alive after this function returns.
    const auto arena = std::make_shared<Arena>(game);
    arrangeForMode(*arena);
    armButtons(*arena);
    showHud(*arena);
    showSquad(*arena);

    game.everyTick(battleLoopId, [arena] { runBattle(*arena); });
    game.everyTick("bloopfx", [arena] { showSquad(*arena); });
    game.everyTick("levelloop", [&state] { followPlayerLevel(state); });
}

}  // namespace

void install(Game& game) {
    game.define(Screen::Battle, enterBattle);
}

}  // namespace mirakosu::battle
