#include "gacha/capsule/award_layout.h"

#include "gacha/capsule/capsule_layout.h"
#include "gacha/prize_card.h"
#include "gacha/prize_views.h"
#include "shell/state/gacha_state.h"
#include "ui/panels.h"
#include "ui/widgets.h"

namespace mirakosu::gacha {
namespace {

using namespace ui;
using scene::numbered;

// A slot waits unseen under its cover, since its frame reaches beyond it.
void layOutProgressSlot(Clip& progress, Int spin, Int gachaCase) {
    Clip& slot = progress.add(numbered("p", spin)).at(traySlot(spin));
    layOutPrizeSlot(slot, gachaCase, traySlotSize);
    slot.visible = false;

    constexpr Rect area = Rect::around({}, traySlotSize, traySlotSize);
    Clip& cover = progress.add(numbered("hide", spin)).at(traySlot(spin));
    well(cover, area);
    picture(cover, "icons/gacha", area.inset(12), colour::disabled);
    label(cover, "", std::to_string(spin), area, plain(30, colour::quiet));
}

void layOutProgress(Clip& progress, Int gachaCase) {
    panel(progress, prizeTray);
    Clip& inside = masked(progress, prizeTray.inset(6), 14);
    pictureByView(inside, "gachabg", scene::wholeScene.moved(0, 200), [](Int view) {
        return numbered("backdrops/case-", view);
    }).show(gachaCase);
    box(inside, prizeTray, 0, colour::panel.to.faded(0.6));
    for (Int spin = 1; spin <= spinsPerGame; ++spin) layOutProgressSlot(progress, spin, gachaCase);

    panel(progress, spinButtonArea);
    label(progress, "scorex", "", {496, 632, 288, 40}, heading(28));
    label(progress, "remaining", "", {496, 670, 288, 28}, caption(18));
}

// Stands in the spin button's place. Its view is the Flag of auto play.
void layOutStrip(Clip& strip) {
    buttonFace(strip, spinButtonArea, {colour::action, "Continue", "", 38}).onlyOn(Flag::Off);
    Clip& automatic = strip.add().onlyOn(Flag::On);
    box(automatic, spinButtonArea.inset(-4), 24, colour::gain);
    panel(automatic, spinButtonArea);
    label(automatic, "", "Auto play", spinButtonArea, outlined(32));
}

void layOutTakingsLine(Clip& takings, const char* name, const char* words, const char* iconName,
                       double y) {
    well(takings, {48, y, 206, 72});
    icon(takings, iconName, {86, y + 36}, 52);
    label(takings, "", words, {122, y + 6, 124, 24}, left(caption(17)));
    label(takings, "", "+", {122, y + 28, 20, 38}, left(plain(26, colour::gold)));
    label(takings, name, "", {141, y + 28, 106, 38}, left(plain(28, colour::gold)));
}

void layOutPrize(Clip& page) {
    Clip& shade = box(page, scene::wholeScene, 0, colour::well.faded(0.8));
    addPrizeCard(page, "prize", {640, 352});

    Clip& takings = page.add();
    panel(takings, {32, 236, 238, 232});
    label(takings, "", "Prize No.", {76, 250, 110, 40}, right(plain(23)));
    label(takings, "prizenum", "", {192, 250, 50, 40}, left(heading(30)));
    layOutTakingsLine(takings, "points", "Score", "star", 298);
    layOutTakingsLine(takings, "sweets", "Chocolates", "chocolate", 380);

    page.animate(shade, Channel::Alpha, {{1, 0.3}, {4, 1}})
        .animate(takings, Channel::X, {{5, -280}, {11, 0, Ease::Out}})
        .stopAt(11)
        .play(1);
}

}  // namespace

void layOutAward(Clip& award, const Case& row) {
    award.page(AwardView::Prize, layOutPrize);
    layOutStrip(award.add("bot").onlyOn(AwardView::Spinning, AwardView::Prize));
    layOutProgress(award.add().onlyOn(AwardView::Spinning), row.number);
    award.onView([&award](Int view) {
        award.touchArea = AwardView{view} == AwardView::Closed ? Rect{} : scene::wholeScene;
    });
}

}  // namespace mirakosu::gacha
