/*
 * Leads from boot through the load step to the title, and from there to home. goToLoad() asks for
 * a music restart, which the title serves once the progress is loaded. The load step waits for no
 * press: it reads the record and goes straight on.
 */
#include "shell/startup.h"

#include "shell/overlays_layout.h"
#include "shell/saving.h"
#include "shell/startup_layout.h"

namespace mirakosu {
namespace {

void startAds(Game& game) {
    Ads& ads = game.platform.ads;
    if (!game.settings.ads || !ads.supported()) return;

    // Set before start(), so that a callback during that call would have the last word.
    game.state.app = Flag::On;
    ads.start(game.settings.bannerAdUnit, [&game] { game.state.app = Flag::Off; });
    ads.hideBanner();
}

// The numbered values whose meaning starts at 1.
void liftUnsetValues(GameState& state) {
    // Both ends belong to a run: {17, 17} covers one value, and 11 to 16 are left alone.
    constexpr std::pair<Int, Int> runs[] = {{5, 10}, {17, 17}, {21, 28}, {31, 49}, {71, 76}};
    for (const auto& [first, last] : runs) {
        for (Int value = first; value <= last; ++value) liftFromZero(state.o[value]);
    }
    liftFromZero(state.plusFlag(), number(Flag::On));
}

}  // namespace

void goToLoad(Game& game) {
    game.state.musicplay = Music::Restart;
    game.goTo(Screen::Load);
}

void enterBoot(Game& game) {
    layOutBoot(game.stage.screen);
    for (Int& unit : game.state.i) unit = game.random.between(1, bestIdlePrize);
    for (Int& prize : game.state.aprize) prize = game.random.between(1, bestIdlePrize);
    startAds(game);
    game.stage.adLoading.visible = false;
    game.stage.screen["opening"].onClick = [&game] { goToLoad(game); };
}

void enterLoad(Game& game) {
    game.scene.onAnyPress = [&ring = game.stage.touchRing](scene::Point point) {
        ring.at(point).play(1);
    };
    // Loading assigns only the Progress part of the state, so a running auto battle has to be
    // switched off here.
    game.state.autobattle = Flag::Off;
    game.state.score = 0;
    loadProgress(game);
    game.goTo(Screen::Title);
}

void enterTitle(Game& game) {
    GameState& state = game.state;
    Clip& screen = game.stage.screen;
    layOutTitle(screen);
    game.scene.loops.add("loopsave");
    // Has to follow the load, which would overwrite the lifted values.
    liftUnsetValues(state);

    if (state.firsttime == SaveUse::Fresh) {
        game.scores.signIn();
        game.stage.fade.show(fadeClearView);
        // Marks only the state; the record follows with the next save that writes the progress.
        state.firsttime = SaveUse::Used;
    } else {
        game.stage.fade.play(1);
    }
    game.sounds.startDueMusic(sound::menux);

    screen["touchx"].onRelease = game.clicking([&game] {
        game.sounds.say(sound::mirakosusfx);
        game.goTo(Screen::Home);
    });
    screen["restoreebt"].visible = state.playerLevel() <= 1;
    screen["restoreebt"].onRelease =
        game.clicking([&game] { game.stage.restorePanel.show(PanelView::Open); });
}

}  // namespace mirakosu
