/*
 * Lays out the row of unit cards with their attack and burst buttons. The areas are measured from
 * a card's centre, so one set of numbers serves all positions, and the buttons use the same areas
 * moved to that centre. Portrait, level and gauge are filled in later through the clips' names,
 * while the colours are fixed here by the unit's element.
 */
#include "battle/cards_layout.h"

#include "battle/arena.h"
#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::battle {
namespace {

using namespace ui;

// All around the centre of a card.
constexpr Rect cardArea = Rect::around({}, 240, 138);
constexpr Rect frameArea{-106, -58, 90, 90};
constexpr Rect attackFaceArea{-112, 32, 102, 32};
// The gauge and the gold marker that covers it when a burst is ready both use this area, so they
// stay aligned.
constexpr Rect gaugeArea{2, -24, 106, 14};
constexpr Rect burstArea{-2, -3, 114, 66};
constexpr Point elementSpot{12, -47};

// Centres run 140, 390, 640, 890, 1140. With cards 240 wide, this leaves 10 between neighbours and
// 20 at both edges of a scene 1280 wide.
Point centreOfCard(Int position) {
    return {140 + 250.0 * static_cast<double>(position - 1), 643};
}

void addPortrait(Clip& card, Element element) {
    const Rect window = portraitWindow(frameArea);
    elementBacking(card, "", window, 0).show(element);
    portrait(card, "char", window);
    Clip& frame = rarityFrame(card, "rarityx", frameArea);
    Clip& stars = rarityStars(card, "", {frameArea.centre().x, frameArea.bottom() - 9}, 70);
    // The stars have no name to be found by; they follow the frame, so showing a rarity on
    // `rarityx` sets both.
    frame.onView([&stars](Int rarity) { stars.show(rarity); });
}

void addAdvantage(Clip& card) {
    constexpr Rect area{-54, -66, 48, 28};
    Clip& advantage = card.add("eleg");
    tag(advantage, "", "×2", area, colour::gain).onlyOn(Advantage::Strong);
    tag(advantage, "", "×½", area, colour::danger).onlyOn(Advantage::Weak);
    tag(advantage, "", "×1", area, colour::navigation).onlyOn(Advantage::Even);
    // Without a view from the battle, a card starts out as an even match.
    advantage.show(Advantage::Even);
}

void addBurstMarker(Clip& card) {
    Clip& marker = card.add("act");
    box(marker, gaugeArea, gaugeArea.h / 2, colour::goldLeaf);
    rim(marker, cardArea.inset(-1), 19, colour::goldLeaf, 4);
    pulse(rim(marker, cardArea.inset(-5), 23, colour::gold.faded(0.7), 5), 0.1, 30);
}

void layOutCard(Clip& card, Element element) {
    const Colour tint = colour::of(element);
    panel(card, cardArea, 18, {colour::darker(tint, 0.45), colour::darker(tint, 0.78)});
    label(card, "lvl", "", {59, -62, 53, 30}, left(outlined(21)));
    label(card, "", "Lv.", {31, -61, 26, 30}, left(outlined(16, colour::quiet)));
    glow(card.add("elementx2"), elementSpot, 34, colour::lighter(tint, 0.7));
    elementIcon(card, "elementx", elementSpot, 32);
    bar(card, "burstbar", gaugeArea, Colour::rgb(0x38c8ff));
    well(card, burstArea.inset(3), 16);
    label(card, "", "Burst", burstArea, caption(20, colour::rim));
    addBurstMarker(card);
    addPortrait(card, element);
    addAdvantage(card);
}

void layOutAttackButton(Clip& attack) {
    buttonFace(attack, attackFaceArea, {colour::secondary, "Attack", "", 18})
        .onlyOn(AttackButtonView::Ready);
    // A spent attack greys its face and also shades the whole card.
    Clip& spent = attack.add().onlyOn(AttackButtonView::Spent);
    buttonFace(spent, attackFaceArea, {colour::disabled, "Attack", "", 18});
    box(spent, cardArea.inset(2), 16, colour::well.faded(0.5));
}

}  // namespace

void layOutCards(Clip& screen, const SquadElements& elements) {
    for (Int position = 1; position <= squadSize; ++position) {
        const Point centre = centreOfCard(position);
        layOutCard(screen.add(scene::numbered("bu", position)).at(centre), elements[position]);

        // The control spans the card, though its face fills just the lower left corner.
        Clip& attack = control(screen, scene::numbered("battlebt", position),
                               cardArea.moved(centre.x, centre.y));
        layOutAttackButton(attack);
        Clip& burst =
            button(screen, scene::numbered("ab", position), burstArea.moved(centre.x, centre.y),
                   {colour::action, "Burst!", "", 26});
        // The burst button dims along with a spent attack, so the two can't disagree about whether
        // the unit may still act.
        attack.onView([&burst](Int view) { dim(burst, view != number(AttackButtonView::Ready)); });
    }
}

Rect attackTouchArea(bool besideBurstButton) {
    if (!besideBurstButton) return cardArea;
    // The strip left of the burst button runs from -120 to -2, so it is 118 wide and keeps the
    // card's full height of 138.
    return {cardArea.x, cardArea.y, burstArea.x - cardArea.x, cardArea.h};
}

}  // namespace mirakosu::battle
