/*
 * Runs the screen on which a case, the mega lobby or the level-up screen is chosen.
 * enterCaseChoice lays the screen out, shows the page kept in the game state and arms the arrows
 * and entry buttons. The arrows change the state's page and play the matching slide; a button
 * combines that page with its own position to find the entry to open.
 */
#include "gacha/case_choice.h"

#include "gacha/case_choice_layout.h"

namespace mirakosu::gacha {
namespace {

using scene::numbered;

// Runs on every tick because the end of a slide makes all the score labels visible again,
// including those of entries that are no case. It hides these but never shows a label itself.
void showBestScores(Game& game) {
    for (Int button = 1; button <= entriesPerPage; ++button) {
        Clip& best = game.stage.screen("hs", button);
        const Int entry = entryAt(game.state.page, button);
        if (entry <= caseCount) {
            best.setText("Highscore: " + std::to_string(game.state.highscore[entry]));
        } else {
            best.setText("");
            best.visible = false;
        }
    }
}

// A `more` slide is named after the page it leaves, so it is played before the page changes: from
// page 5, `more5` leads to page 1.
void turnToNextPage(Game& game) {
    Int& page = game.state.page;
    game.stage.screen["pageani"].play(numbered("more", page));
    page = pageAfter(page);
}

// A `prev` slide is named after the page it reaches, so here the page changes first: from page 1,
// `prev5` leads to page 5.
void turnToPreviousPage(Game& game) {
    Int& page = game.state.page;
    page = page == 1 ? casePages : page - 1;
    game.stage.screen["pageani"].play(numbered("prev", page));
}

void armArrow(Game& game, Clip& arrow, Clip& look, void (*turn)(Game&)) {
    arrow.onPress = [&look] { look.show(ArrowView::Pressed); };
    arrow.onRelease = game.clicking([&game, &look, turn] {
        look.show(ArrowView::Resting);
        turn(game);
    });
}

void openCase(Game& game, Int gachaCase) {
    // The case has to be in the state before goTo, as the capsule game reads its number from
    // there.
    GameState& state = game.state;
    game.sounds.say(caseNumbered(gachaCase).voice);
    state.gachacase = gachaCase;
    state.musicplay = Music::Restart;
    state.backx = ReturnTarget::CaseChoice;
    game.goTo(Screen::CapsuleGame);
}

void openMegaLobby(Game& game) {
    game.sounds.say(sound::megasfx);
    game.state.musicplay = Music::Keep;
    game.goTo(Screen::MegaLobby);
    game.state.backx = ReturnTarget::CaseChoice;
}

void openLevelUp(Game& game) {
    game.state.musicplay = Music::Keep;
    game.state.backx = ReturnTarget::Home;
    game.goTo(Screen::LevelUp);
}

// Acts on the page that is being slid in, if one is.
void openEntry(Game& game, Int button) {
    if (button == 1) game.state.advanceTutorial();
    // Any entry that is neither the lobby nor the level-up screen is taken for a case number.
    switch (const Int entry = entryAt(game.state.page, button)) {
        case megaLobbyEntry: openMegaLobby(game); break;
        case levelUpEntry: openLevelUp(game); break;
        default: openCase(game, entry);
    }
}

}  // namespace

void enterCaseChoice(Game& game) {
    Clip& screen = game.stage.screen;
    // Comes first, since everything below looks up clips that it creates.
    layOutCaseChoice(screen);
    game.sounds.startDueMusic(sound::menux);
    game.state.fromcase = Flag::On;
    game.state.requestSave();
    screen["pageani"].show(numbered("page", game.state.page));

    game.everyTick("loopxxxe", [&game] { showBestScores(game); });
    armArrow(game, screen["viewmorebt"], screen["bottombt"], turnToNextPage);
    armArrow(game, screen["viewprevbt"], screen["topbt"], turnToPreviousPage);
    for (Int button = 1; button <= entriesPerPage; ++button) {
        screen("gachabt", button).onRelease =
            game.clicking([&game, button] { openEntry(game, button); });
    }
}

}  // namespace mirakosu::gacha
