/*
 * Settles a finished capsule game and runs its results panel. fillResults copies the score and
 * prizes from the game state into the page, and showResults calls it once more after it has
 * recorded the score, paid the chocolates and asked for a save. armResults gives the panel's
 * buttons their actions, most of them through armWayOut, which tidies up before it leaves the
 * screen.
 */
#include "gacha/capsule/results.h"

#include <algorithm>

#include "data/capsule_odds.h"
#include "gacha/capsule/award_layout.h"
#include "gacha/capsule/controls.h"
#include "gacha/capsule/results_layout.h"
#include "gacha/leaderboard.h"
#include "gacha/prize_views.h"

namespace mirakosu::gacha {
namespace {

// The panel and the page inside it share a name: the first lookup gives the panel, which plays and
// holds the buttons, the second the page with the texts and slots.
Clip& resultsPage(Game& game) {
    return game.stage.screen["finalx"]["finalx"];
}

void shareBestScore(Game& game) {
    const Case& row = caseNumbered(game.state.gachacase);
    game.platform.shareSheet.share(
        "I have a highscore of " + std::to_string(game.state.highscore[row.number]) + " for the " +
        std::string(row.title) + " Case in Mirakosu! " + game.settings.storePage + " #Mirakosu");
}

// The highlight and the loop are cleared before `goOn` runs, because that changes the screen.
void armWayOut(Game& game, const char* name, scene::Action goOn) {
    Clip& panel = game.stage.screen["finalx"];
    panel[name].onRelease = game.clicking([&game, &panel, leave = std::move(goOn)] {
        panel["bthigh"].show(noResultsButton);
        game.scene.loops.remove("loopx");
        leave();
    });
}

}  // namespace

void fillResults(Game& game) {
    const GameState& state = game.state;
    const CaseGroup group = caseNumbered(state.gachacase).group;
    Clip& page = resultsPage(game);
    page["totalscore"].setText("Total Score: " + std::to_string(state.score));
    for (Int spin = 1; spin <= spinsPerGame; ++spin) {
        // Slots, units and prizes all count from 1. The picture comes from the unit, the border
        // from the prize within the case's group.
        showPrize(page("p", spin), state.pi[spin], borderOfPrize(group, state.prizes[spin]));
    }
}

void showResults(Game& game) {
    GameState& state = game.state;
    Clip& screen = game.stage.screen;
    // A reference into the state, so raising it below also updates what is saved. With a best of
    // 900, a score of 700 is still submitted but leaves 900 standing.
    Int& best = state.highscore[state.gachacase];
    game.scores.submit(boards::ofCase(state.gachacase), state.score);
    best = std::max(best, state.score);
    // Has to run once a game, as a second call would pay again, and before the balance is written
    // to `choco2` below.
    state.earnChocolates(state.chocolates);
    state.doublespeed = Flag::Off;
    state.requestSave();
    state.startgacha = SpinPhase::Results;
    state.showresults = Errand::Done;

    showIdleControls(screen, false);
    screen["award"].show(AwardView::Closed);
    // The last card may have been dismissed before a tick could bring its unit into its slot.
    fillResults(game);
    Clip& page = resultsPage(game);
    page["showchoco"].visible = true;
    page["choco"].setText("+" + std::to_string(state.chocolates));
    page["choco2"].setText(state.chocolateBalance());
    page["highscorex"].setText("Highscore: " + std::to_string(best));
    screen["finalx"].play(PanelView::Open);
}

void armResults(Game& game) {
    Clip& panel = game.stage.screen["finalx"];
    panel["tweetbt"].onClick = game.clicking([&game] { shareBestScore(game); });
    // The board is fixed when the button is armed, so the case has to be chosen by then;
    // shareBestScore reads the case at the click.
    panel["leaderboardbt"].onClick = showingBoard(game, boards::ofCase(game.state.gachacase));

    armWayOut(game, "retrybt", [&game] { game.goTo(Screen::CapsuleRetry); });
    armWayOut(game, "menubt", [&game] { game.returnTo(ReturnTarget::Home); });
    armWayOut(game, "casebt", [&game] { game.returnTo(ReturnTarget::CaseChoice); });
    armWayOut(game, "unitsbt", [&game] { game.returnTo(ReturnTarget::Units); });
    armWayOut(game, "battlebt", [&game] {
        game.state.battlemode = BattleMode::Raid;
        game.returnTo(ReturnTarget::RaidStages);
    });

    // Marks count from 1 in table order, as layOutButtons counts them: Home is 1 and Retry is 6.
    for (Int mark = 1; const ResultsButton& button : resultsButtons) {
        panel[button.name].onPress = [&panel, mark] { panel["bthigh"].show(mark); };
        ++mark;
    }
}

}  // namespace mirakosu::gacha
