#include "panels/tutorial.h"

#include <memory>

#include "panels/tutorial_cue.h"
#include "panels/tutorial_layout.h"

namespace mirakosu::panels {
namespace {

void finish(Game& game) {
    game.state.tutorial = finishedTutorial;
    game.returnTo(ReturnTarget::Home);
}

void moveOn(Game& game) {
    if (game.state.tutorial == lastTutorialStep) {
        finish(game);
    } else {
        game.state.advanceTutorial();
    }
}

// The overlay follows the step a tick late, and a tap in between must not count for the next one.
scene::Action tapOnStep(Game& game, Int step, void (*act)(Game&)) {
    return [&game, step, act] {
        if (game.state.tutorial != step) return;
        game.sounds.click();
        act(game);
    };
}

// The guide keeps an eye on the scene. She stays off the title, where a restore may set any step.
void follow(Game& game, const TutorialStep& step, Clip& page, Lessons& lessons) {
    page.loopAt(2).play(1);
    page.onView([&game, &step, &page, &lessons](Int /*view*/) {
        page.visible = game.shown() != Screen::Title && !game.state.tutorialFinished();
        lessons.watch(game);
        if (game.state.tutorial != step.number) return;
        // What the player could reach is asked with her own tap area out of the way.
        if (step.kind == StepKind::Tap) page["tapper"].visible = false;
        showCue(page, step, cueFor(game, step, lessons.due()));
    });
}

void openStep(Game& game, const TutorialStep& step, Clip& page, Lessons& lessons) {
    layOutTutorialStep(page, step);
    follow(game, step, page, lessons);
    if (step.kind == StepKind::Tap) page["tapper"].onRelease = tapOnStep(game, step.number, moveOn);
    if (step.number == firstGuidedStep)
        page["skiptutorialbt"].onRelease = tapOnStep(game, step.number, finish);
}

}  // namespace

void installTutorial(Game& game) {
    // What the player has done lives as long as the game.
    auto lessons = std::make_shared<Lessons>();
    for (const TutorialStep& step : tutorialSteps()) {
        game.stage.tutorial.page(step.number, [&game, &step, lessons](Clip& page) {
            openStep(game, step, page, *lessons);
        });
    }
}

}  // namespace mirakosu::panels
