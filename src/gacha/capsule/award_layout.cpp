/*
 * Builds the award panel, whose view decides what is seen: nothing, the progress of a spin, or the
 * prize just won. The progress view fills the tray with a covered slot for each spin and puts the
 * score where the spin button was. The prize view plays a short animation around the card. The
 * clips made here get names such as "marker", "scorex" and "prizenum", through which the award
 * code later fills them, so a name must change in both places.
 */
#include "gacha/capsule/award_layout.h"

#include "gacha/capsule/capsule_layout.h"
#include "gacha/capsule/machine_layout.h"
#include "gacha/prize_card.h"
#include "gacha/prize_views.h"
#include "shell/state/gacha_state.h"
#include "ui/panels.h"
#include "ui/widgets.h"

namespace mirakosu::gacha {
namespace {

using namespace ui;
using scene::numbered;

constexpr Point cardCentre{640, 352};
// Centred on the origin, from -47 to 47 each way, because a cover and the marker are themselves
// moved to the centre of a tray slot.
constexpr Rect slotArea = Rect::around({}, traySlotSize, traySlotSize);

// A slot waits unseen under its cover, since its frame reaches beyond it.
void layOutProgressSlot(Clip& progress, Int spin, Int gachaCase) {
    Clip& slot = progress.add(numbered("p", spin)).at(traySlot(spin));
    layOutPrizeSlot(slot, gachaCase, traySlotSize);
    slot.visible = false;

    Clip& cover = progress.add(numbered("hide", spin)).at(traySlot(spin));
    well(cover, slotArea);
    icon(cover, "gacha", {}, 70).alpha = 0.3;
    label(cover, "", std::to_string(spin), slotArea, outlined(30));
}

void layOutProgress(Clip& progress, Int gachaCase) {
    panel(progress, prizeTray);
    Clip& inside = masked(progress, prizeTray.inset(6), 14);
    pictureByView(inside, "gachabg", scene::wholeScene.moved(0, 200), [](Int view) {
        return numbered("backdrops/case-", view);
    }).show(gachaCase);
    // A mostly opaque layer over the case's backdrop, so that the slots stand out from the
    // picture.
    box(inside, prizeTray, 0, colour::panel.to.faded(0.78));
    for (Int spin = 1; spin <= spinsPerGame; ++spin) layOutProgressSlot(progress, spin, gachaCase);

    // Its view is the spin under way.
    Clip& marker = progress.add("marker");
    chosenMark(marker, slotArea);
    // The view number doubles as a position: spin 1 puts the marker at x 93, and spin 10 at 93 +
    // 121.5 * 9 = 1186.5.
    marker.onView([&marker](Int spin) { marker.at(traySlot(spin)); });

    panel(progress, spinButtonArea);
    label(progress, "scorex", "", {496, 632, 288, 40}, heading(28));
    label(progress, "remaining", "", {496, 670, 288, 28}, caption(18));
}

// Stands in the spin button's place. Its view is the Flag of auto play.
void layOutStrip(Clip& strip) {
    // This is only the look of a button. The tap is taken by the award panel itself, whose touch
    // area covers the whole scene while it is open.
    buttonFace(strip, spinButtonArea, {colour::action, "Continue", "", 38}).onlyOn(Flag::Off);
    Clip& automatic = strip.add().onlyOn(Flag::On);
    box(automatic, spinButtonArea.inset(-4), 24, colour::gain);
    panel(automatic, spinButtonArea);
    label(automatic, "", "Auto play", spinButtonArea, outlined(32));
}

void layOutTakingsLine(Clip& takings, const char* name, const char* words, const char* iconName,
                       double y) {
    // A line is 72 high, so lines starting at 298 and 380 leave a gap of 10. The plus sign is a
    // label of its own, and whoever fills `name` writes the bare number.
    well(takings, {48, y, 206, 72});
    icon(takings, iconName, {86, y + 36}, 52);
    label(takings, "", words, {122, y + 6, 124, 24}, left(caption(17)));
    label(takings, "", "+", {122, y + 28, 20, 38}, left(plain(26, colour::gold)));
    label(takings, name, "", {141, y + 28, 106, 38}, left(plain(28, colour::gold)));
}

// The capsule leaps from its place on the belt, while the tray sinks out of the way.
void layOutPrize(Clip& page, Point capsule) {
    // An empty copy of the tray for the animation, since the one with the slots belongs to the
    // spinning view alone.
    Clip& tray = page.add();
    panel(tray, prizeTray);
    Clip& shade = box(page, scene::wholeScene, 0, colour::well.faded(0.85));
    Clip& card = addPrizeCard(page, "prize", cardCentre);

    // The number is the prize's place among the case's ten, not the spin's.
    Clip& takings = page.add();
    panel(takings, {32, 210, 238, 258});
    label(takings, "", "No.", {48, 222, 98, 40}, right(plain(23)));
    label(takings, "prizenum", "", {152, 222, 90, 40}, left(heading(30)));
    label(takings, "", "of the case's ten prizes", {40, 260, 222, 26}, caption(16));
    layOutTakingsLine(takings, "points", "Score", "star", 298);
    layOutTakingsLine(takings, "sweets", "Chocolates", "chocolate", 380);

    // The card travels from frame 1 to 6. Meanwhile the tray drops by 240, taking its top from y
    // 484 to 724. The takings start 280 to the left, where their right edge lies at -10, and slide
    // in from frame 5, just before the card arrives.
    page.animate(card, Channel::X, {{1, capsule.x}, {6, cardCentre.x, Ease::InOut}})
        .animate(card, Channel::Y, {{1, capsule.y}, {6, cardCentre.y, Ease::InOut}})
        .animate(tray, Channel::Y, {{1, 0}, {6, 240, Ease::In}})
        .animate(shade, Channel::Alpha, {{1, 0.1}, {6, 1}})
        .animate(takings, Channel::X, {{5, -280}, {11, 0, Ease::Out}})
        .stopAt(11)
        .play(1);
}

}  // namespace

void layOutAward(Clip& screen, const Case& row) {
    Clip& award = screen.add("award");
    award.page(AwardView::Prize,
               [&screen](Clip& page) { layOutPrize(page, capsuleAtPointer(screen)); });
    layOutStrip(award.add("bot").onlyOn(AwardView::Spinning, AwardView::Prize));
    layOutProgress(award.add().onlyOn(AwardView::Spinning), row.number);
    award.onView([&award](Int view) {
        // A closed panel must give up its touch area, or it would take the taps meant for the spin
        // button and the prize list beneath it.
        award.touchArea = AwardView{view} == AwardView::Closed ? Rect{} : scene::wholeScene;
    });
}

}  // namespace mirakosu::gacha
