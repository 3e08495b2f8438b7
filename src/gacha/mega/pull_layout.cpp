/*
 * Lays out the pull screen: the table of small cards on the left, the showcase for the intro and
 * the large card on the right, a header and a bottom bar. What changes later is mostly chosen by
 * view: `marker` shows a card's number, the bar a `BarView`, and a small card the stage of its
 * turning. The intro has to be made before the small cards, since each of them keys its flight on
 * the intro's timeline.
 */
#include "gacha/mega/pull_layout.h"

#include "gacha/mega/intro_layout.h"
#include "gacha/mega/lobby_layout.h"
#include "gacha/prize_card.h"
#include "gacha/prize_views.h"
#include "shell/state/gacha_state.h"
#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/widgets.h"

namespace mirakosu::gacha {
namespace {

using namespace ui;
using scene::numbered;

constexpr Rect table{20, 78, 672, 542};
constexpr Point showcase{986, 364};
constexpr Rect cardArea = Rect::around({}, 112, 124);
constexpr Int columns = 5;

Point cardPlace(Int card) {
    // Cards count from 1, row by row: card 7 gives row 1 and column 1, so its centre is (227,
    // 284).
    const Int row = (card - 1) / columns;
    const Int column = (card - 1) % columns;
    return {98 + 129 * static_cast<double>(column), 154 + 130 * static_cast<double>(row)};
}

// The card takes touches in its place even while the intro is still dealing it there.
void layOutCard(Clip& screen, Clip& intro, Int number) {
    const Point place = cardPlace(number);
    Clip& card = touchZone(screen, numbered("re", number), cardArea.moved(place.x, place.y));
    Clip& back = picture(card, "gacha/card-back", cardArea);
    // The flight is in the card's own coordinates, so the showcase is given relative to its place:
    // for card 1, at (98, 154), the capsule lies at (888, 210).
    dealDuringIntro(intro, back, number, {showcase.x - place.x, showcase.y - place.y});

    Clip& face = card.add(numbered("pp", number));
    layOutPrizeSlot(face, 1, 108);
    // The face stays hidden until revealCard switches it on.
    face.visible = false;

    constexpr Int edgeOn = 5;
    Clip& flash = glow(card, {}, 84, colour::white);
    back.onlyOn(1, edgeOn - 1);
    // The back narrows to nothing by view 5, the face opens from view 4 to view 10, and the flash
    // covers the change between them. `instant` enters at view 9, when the face is already nearly
    // open, and leaves five views to the stop.
    card.animate(back, Channel::ScaleX, {{1, 1}, {edgeOn, 0}})
        .animate(face, Channel::ScaleX, {{edgeOn - 1, 0}, {edgeOn + 5, 1, Ease::Overshoot}})
        .animate(flash, Channel::Alpha, {{edgeOn - 1, 0}, {edgeOn + 2, 0.9}, {cardFaceUp, 0}})
        .label("instant", edgeOn + 4)
        .stopAt(cardFaceUp);
}

// The view of `marker` is the card that is shown large.
void layOutTable(Clip& screen) {
    panel(screen, table, 24, {colour::panel.from.faded(0.82), colour::panel.to.faded(0.88)});
    Clip& marker = screen.add("marker");
    // No card has the number 0, so nothing is marked before the first reveal. The dark wells under
    // the cards are tied to no view and stay.
    marker.show(0);
    for (Int card = 1; card <= megaCards; ++card) {
        const Point place = cardPlace(card);
        box(marker, cardArea.moved(place.x, place.y).inset(6, 12), 14, colour::well.faded(0.5));
        const scene::Box mark{Rect::around(place, 130, 130), 20, colour::cream.faded(0.35),
                              colour::cream, 6};
        marker.add("", mark).onlyOn(card);
    }
}

void layOutHeader(Clip& screen) {
    titlePlate(screen, "", "Mega Gacha", {176, 12, 360, 56}, megaViolet);

    Clip& score = screen.add("bss");
    panel(score, {726, 10, 300, 58});
    label(score, "gachax", "0", {856, 12, 152, 54}, right(heading(36)));
    icon(score, "star", {760, 39}, 42);
    label(score, "", "Score", {788, 12, 70, 54}, left(caption(21)));

    Clip& chocolates = screen.add("showchoco");
    // Hidden until the pull is finished, when the total is filled in.
    chocolates.visible = false;
    panel(chocolates, {1038, 10, 208, 58});
    label(chocolates, "choco", "", {1104, 12, 126, 54}, right(heading(34)));
    icon(chocolates, "chocolate-box", {1074, 39}, 50);
}

void layOutBar(Clip& bar) {
    panel(bar, {-10, 630, 1300, 110}, 0);
    constexpr Rect first{20, 642, 230, 68};
    Clip& hurry = control(bar, "btbt1", first);
    buttonFace(hurry, first.centred(), {colour::gain, "Fast", "auto", 28}).onlyOn(BarView::ByHand);
    buttonFace(hurry, first.centred(), {colour::secondary, "Instant", "skills", 28})
        .onlyOn(BarView::Skipping);
    buttonFace(hurry, first.centred(), {colour::navigation, "Back", "arrow-left", 28})
        .onlyOn(BarView::Finished);
    // The dimmed face reads Instant, because this button is dimmed in that mode only.
    buttonFace(hurry.add("dimmed"), first.centred(), {colour::disabled, "Instant", "skills", 28});
    dim(hurry, false);
    // The three faces sit in the button, not in the bar, so the bar has to pass its view on to it.
    bar.onView([&hurry](Int view) { hurry.show(view); });
    // Starts dimmed, since another pull needs this one to be finished first.
    dim(pullButton(bar, "btbt2", {950, 642, 310, 68}, "Pull again"), true);

    constexpr Rect middle{270, 650, 660, 52};
    label(bar, "", "Tap a card to turn it over!", middle, outlined(28)).onlyOn(BarView::ByHand);
    label(bar, "", "Turning the cards for you...", middle, outlined(28)).onlyOn(BarView::Skipping);
    Clip& totals = bar.add().onlyOn(BarView::Finished);
    icon(totals, "crown", {310, 675}, 50);
    label(totals, "highscorex", "", {346, 650, 350, 52}, left(outlined(28)));
    counter(totals, "ticketsx", {728, 655, 200, 42}, "gem");
}

}  // namespace

void layOutMegaPull(Clip& screen) {
    // The backdrop's portal stands behind the showcase.
    picture(screen, "backdrops/mega", Rect::around({showcase.x, 528}, 1984, 1116));
    Clip& intro = addIntro(screen, showcase);
    // The large card waits on its empty view until the first reveal plays it.
    addPrizeCard(screen, "creveal", showcase).scaled(0.9).show("end");
    layOutTable(screen);
    for (Int card = 1; card <= megaCards; ++card) layOutCard(screen, intro, card);
    layOutHeader(screen);
    layOutBar(screen.add("bottomgacha"));
}

}  // namespace mirakosu::gacha
