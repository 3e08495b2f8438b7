/*
 * Connects the buttons of the home screen and the tabs of the nav bar to what they do. Each
 * handler is wrapped by Game::clicking, then sets the state that the next screen reads, and last
 * calls goTo or opens a panel. The handlers keep a reference to the Game, which owns the scene
 * whose clips hold them.
 */
#include "shell/home_buttons.h"

#include "shell/home.h"
#include "shell/home_layout.h"

namespace mirakosu {
namespace {

// Until this step the battle tab leads straight to the raids.
constexpr Int tutorialStepOfFreeBattleChoice = 20;

// Where the case choice opens next, once the mega banner has been used.
constexpr Int casePageAfterMegaBanner = 3;

// Making the screen a template argument gives a plain function without captures, which is what the
// tab helper in armNavBar takes as a pointer.
template <Screen Target>
void goTo(Game& game) {
    game.goTo(Target);
}

// A tab that the tutorial leads through.
template <Screen Target>
void stepTo(Game& game) {
    // The tutorial moves on first, so the entry of the target already sees the new step.
    game.state.advanceTutorial();
    game.goTo(Target);
}

void openBattleTab(Game& game) {
    game.state.advanceTutorial();
    // The step is compared after it has advanced: a press that brings it to 20 opens the battle
    // choice, while one that brings it to 19 still goes to the raids.
    if (game.state.tutorial >= tutorialStepOfFreeBattleChoice) {
        game.goTo(Screen::BattlePick);
    } else {
        game.state.battlemode = BattleMode::Raid;
        game.goTo(Screen::RaidStages);
    }
}

void armBanners(Game& game, Clip& screen) {
    screen["homeeventbt"].onClick = game.clicking([&game] { game.goTo(Screen::EventPage); });
    screen["newcasebt1"].onRelease = game.clicking([&game] {
        // The case is chosen before goTo; trackOnReturn also reads gachacase later to find the
        // music for this screen.
        game.state.gachacase = featuredCase;
        game.state.musicplay = Music::Restart;
        game.goTo(Screen::CapsuleGame);
    });
    screen["newcasebt2"].onRelease = game.clicking([&game] {
        game.sounds.say(sound::megasfx);
        game.state.musicplay = Music::Keep;
        // The flag lasts until the next entry of the home screen, where resetVisit clears it.
        game.state.fromhome = Flag::On;
        game.state.page = casePageAfterMegaBanner;
        game.goTo(Screen::MegaLobby);
    });
}

void armSideButtons(Game& game, Clip& screen) {
    Stage& stage = game.stage;
    screen["newsbt"].onRelease = game.clicking([&stage] { stage.news.show(PanelView::Open); });
    screen["freegemsbt"].onRelease = game.clicking([&game] {
        // The characters are hidden first to make room for the panel.
        showHomeCharacters(game, false);
        game.state.freegemopen = Flag::On;
        game.stage.freeGems.show(PanelView::Open);
    });
    screen["optionsbt"].onRelease =
        game.clicking([&stage] { stage.options.show(OptionsView::Options); });
    screen["statsbt"].onRelease =
        game.clicking([&stage] { stage.options.show(OptionsView::Statistics); });
    screen["achievementsbt"].onRelease = game.clicking([&game] {
        game.scores.signIn();
        game.scores.showAchievements();
    });
    screen["leaderbt"].onClick = game.clicking([&game] {
        game.scores.signIn();
        game.scores.showBoards();
    });
}

}  // namespace

void armHomeButtons(Game& game) {
    armBanners(game, game.stage.screen);
    armSideButtons(game, game.stage.screen);
}

void armNavBar(Game& game) {
    const auto tab = [&game](std::string_view name, Voice voice, void (*open)(Game&)) {
        // voice and open are copied because they are parameters of a call that ends long before
        // the tab is clicked.
        game.stage.navBar[name].onClick = game.clicking([&game, voice, open] {
            game.sounds.say(voice);
            open(game);
        });
    };
    // The names must match navTabs in the bar's layout. Only Units, Gacha and Battle advance the
    // tutorial; Home and Skills leave its step alone.
    tab("homebt", sound::homesfx, goTo<Screen::Home>);
    tab("unitsbt", sound::unitssfx, stepTo<Screen::Units>);
    tab("gachacasebt", sound::gachasfx, stepTo<Screen::CaseChoice>);
    tab("battlebt", sound::battlesfx, openBattleTab);
    tab("skillbt", sound::skillssfx, goTo<Screen::Skills>);
}

}  // namespace mirakosu
