/*
 * Builds the overlays that lie above the screens: fade, video wait, touch blocker, reload curtain,
 * message and touch ring. The animated ones use the clip's view as a timeline and stop on a final
 * view where nothing is visible, so playing one from an early view shows it once.
 */
#include "shell/overlays_layout.h"

#include "platform/scene/scene.h"
#include "shell/stage.h"
#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/widgets.h"

namespace mirakosu {

using namespace ui;

void layOutFade(Clip& fade) {
    Clip& veil = box(fade, scene::wholeScene, 0, colour::well);
    // The veil goes from solid on view 1 to clear on view 8, and starts out on 8, so it stays
    // unseen until played.
    fade.animate(veil, Channel::Alpha, {{1, 1}, {fadeClearView, 0}})
        .stopAt(fadeClearView)
        .show(fadeClearView);
}

void layOutAdLoading(Clip& overlay) {
    box(overlay, scene::wholeScene, 0, colour::well.faded(0.6));
    panel(overlay, {450, 270, 380, 180});
    spin(icon(overlay, "gacha", {640, 334}, 72), 40);
    label(overlay, "", "Loading your video...", {470, 386, 340, 44}, plain(26));
}

void layOutBlocker(Clip& blocker) {
    touchZone(blocker, "", scene::wholeScene).onlyOn(BlockerView::Blocking).solid = true;
}

void layOutReloadTransition(Clip& transition) {
    // View 1 has no curtain, so the transition can rest there; it covers views 2 to 58 and is gone
    // on 59.
    Clip& curtain = transition.add().onlyOn(2, reloadEndView - 1);
    box(curtain, scene::wholeScene, 0, colour::panel).solid = true;
    spin(icon(curtain, "gacha", scene::wholeScene.centre(), 120), 40);
    transition.animate(curtain, Channel::Alpha, {{1, 0}, {16, 1}}).stopAt(reloadEndView);
}

void layOutMessage(Clip& message) {
    // At 30 ticks a second this is view 300: the plate drops in by view 10, holds until 292 and
    // slides out.
    constexpr Int lastView = 10 * Int{scene::ticksPerSecond};
    Clip& plate = message.add().onlyOn(messageShownView, lastView - 1);
    panel(plate, {240, 14, 800, 92});
    icon(plate, "warning", {294, 60}, 58);
    label(plate, "", "", {340, 22, 680, 76}, left(wrapping(plain(23))));
    message
        .animate(plate, Channel::Y,
                 {{messageShownView, -60},
                  {10, 0, Ease::Overshoot},
                  {lastView - 8, 0},
                  {lastView, -120, Ease::In}})
        .stopAt(lastView);
}

void layOutTouchRing(Clip& ring) {
    constexpr Int lastView = 11;
    Clip& circle = picture(ring, "effects/ring", Rect::around({}, 96, 96)).onlyOn(1, lastView - 1);
    ring.animate(circle, Channel::Scale, {{1, 0.35}, {lastView, 1, Ease::Out}})
        .animate(circle, Channel::Alpha, {{3, 1}, {lastView, 0}})
        .stopAt(lastView)
        .show(lastView);
}

}  // namespace mirakosu
