/*
 * Runs the options panel: its switches, its doors to other places and its confirm dialogs.
 * Entering the options view arms the buttons and adds the `loopf` loop, which sets the switches
 * from the game state, so a switch's handler need not redraw it. Buttons inside a nested clip are
 * armed in the script of the view that holds them. The statistics view of the same panel is handed
 * to `openStatistics`.
 */
#include "panels/options.h"

#include "panels/options_layout.h"
#include "panels/statistics.h"
#include "panels/statistics_layout.h"
#include "panels/tutorial_steps.h"
#include "panels/upload.h"
#include "shell/startup.h"

namespace mirakosu::panels {
namespace {

void showSwitches(Game& game) {
    GameState& state = game.state;
    Clip& panel = game.stage.options;
    // The close button does not remove the loop, so this can run while the panel is closed or on
    // statistics, where these switches are not on view.
    if (!panel.shows(OptionsView::Options)) return;

    panel["bgmbt"].show(state.mutemusic);
    panel["sfxbt"].show(state.mutesfx);
    panel["lagbt"].show(state.lowAnimationSwitch());
    panel["voicebt"].show(state.voiceSwitch());
}

// Any value other than Off turns into Off, so the result is one of the two flags.
void flip(Int& setting) {
    setting = number(flagFor(Flag{setting} == Flag::Off));
}

void toggleLowAnimation(Game& game) {
    flip(game.state.lowAnimationSwitch());
    for (Int position = 1; position <= squadSize; ++position) {
        Clip& idle = game.stage.screen("char", position)["char"];
        // Characters already on stage change at once: they are held at view 1, or set playing
        // again from it.
        if (game.state.lowAnimation()) {
            idle.show(1);
        } else {
            idle.play(1);
        }
    }
}

void armSwitches(Game& game, Clip& panel) {
    panel["lagbt"].onRelease = game.clicking([&game] { toggleLowAnimation(game); });
    panel["bgmbt"].onRelease = [&game] { game.sounds.toggleMusic(sound::menux); };
    panel["sfxbt"].onRelease = [&game] { game.sounds.toggleEffects(); };
    panel["voicebt"].onRelease = [&game] {
        // Flipped first, so the sample call is made with the new setting in force.
        flip(game.state.voiceSwitch());
        game.sounds.say(sound::mirakosusfx);
    };
}

scene::Action turning(Game& game, Clip& clip, scene::View view) {
    return game.clicking([&clip, view] { clip.show(view); });
}

void armConfirms(Game& game, Clip& panel) {
    Clip& confirm = panel["resetdata"];
    panel["resetbt"].onRelease = turning(game, confirm, ConfirmView::Reset);
    panel["exitbt"].onRelease = turning(game, confirm, ConfirmView::Exit);
    confirm.script(ConfirmView::Reset, [&game, &confirm] {
        confirm["nobt"].onRelease = turning(game, confirm, ConfirmView::Hidden);
        confirm["yesbt"].onRelease = game.clicking([&game] {
            // The reset must come before `goToLoad`, or loading would begin with the old record
            // still in place.
            game.record.reset();
            goToLoad(game);
        });
    });
    confirm.script(ConfirmView::Exit, [&game, &confirm] {
        confirm["nobt2"].onRelease = turning(game, confirm, ConfirmView::Hidden);
        confirm["yesbt2"].onRelease = [&game] { game.platform.process.exit(); };
    });
}

void armDoors(Game& game, Clip& panel) {
    Clip& credits = panel["credits"];
    panel["creditsbt"].onRelease = turning(game, credits, PanelView::Open);
    credits.script(PanelView::Open, [&game, &credits] {
        credits["closebt"].onRelease = turning(game, credits, PanelView::Closed);
    });

    panel["transferbtz"].onRelease = turning(game, panel["transferr"], PanelView::Open);
    panel["transferr"].script(PanelView::Open, [&game] { openUpload(game); });

    panel["collectionbt"].onRelease = game.clicking([&game] {
        // This leaves for another screen without closing the panel, so the loop is taken off by
        // hand.
        game.scene.loops.remove("loopf");
        game.goTo(Screen::Collection);
    });
    panel["replaytutorial"].onRelease = game.clicking([&game, &panel] {
        game.state.tutorial = firstGuidedStep;
        panel.show(OptionsView::Closed);
    });
}

void openOptions(Game& game) {
    Clip& panel = game.stage.options;
    panel["closebt"].onRelease = [&panel] { panel.show(OptionsView::Closed); };
    armSwitches(game, panel);
    armDoors(game, panel);
    armConfirms(game, panel);
    // Sets the switches right away instead of waiting for the loop's first turn.
    showSwitches(game);
    game.scene.loops.add("loopf");
}

}  // namespace

void installOptions(Game& game) {
    game.scene.loops.define("loopf", [&game] { showSwitches(game); });
    // Each change of view, closing included, is copied to `optionz`.
    game.stage.options.onView([&game](Int view) { game.state.optionz = view; })
        .page(OptionsView::Options, layOutOptions)
        .script(OptionsView::Options, [&game] { openOptions(game); })
        .page(OptionsView::Statistics, layOutStatistics)
        .script(OptionsView::Statistics, [&game] { openStatistics(game); });
}

}  // namespace mirakosu::panels
