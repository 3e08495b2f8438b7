/*
 * Builds the large card that bursts out of a capsule, and fills it in for a unit. Its motions are
 * all keyed on one inner clip, `beats`, and the outer card's views are mapped onto those beats, so
 * that the short run needs no keys of its own. The band shown on `rarity` also drives the halo,
 * the capsule and the confetti. showOnPrizeCard sets only the contents; the caller starts a run by
 * playing a view or a label.
 */
#include "gacha/prize_card.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "gacha/prize_views.h"
#include "ui/decoration.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::gacha {
namespace {

using namespace ui;

constexpr Rect face = Rect::around({}, 520, 496);
constexpr double capsuleSize = 220;

// Every run is the same reveal at some pace; its motions are keyed by the beats of the full run.
constexpr Int nothingShown = 0;
constexpr Int burst = 6;
// The first stop ends the full run and the second the short one; the view right after the second
// is the empty rest view.
constexpr Int lastBeat = prizeCardStops[0];
constexpr Int shortRunStart = 37;
constexpr Int restView = prizeCardStops[1] + 1;

// Up to the first stop a view is its own beat. The short run takes two beats a view and is counted
// back from its stop, so that it ends on the same last beat: ten views before the stop give
// lastBeat - 20. The rest view is mapped to beat 0.
Int beatOf(Int view) {
    if (view <= lastBeat) return view;
    return view == restView ? nothingShown : lastBeat - 2 * (prizeCardStops[1] - view);
}

// The strips `stars` and `rarity` have a band below Rare, and then one for each rarity.
constexpr Rarity rarityOfBand[] = {Rarity::Rare, Rarity::Rare, Rarity::SuperRare, Rarity::UltraRare,
                                   Rarity::MegaRare};

// Bands count from 1 and the first lies below Rare, hence the 1 added. One star gives band 2,
// which is index 1 of rarityOfBand, Rare again; the table and starsOf have to stay in step.
Int bandOf(Rarity rarity) {
    return starsOf(rarity) + 1;
}

// Passes a strip's band on as a rarity: band 3 is index 2, SuperRare. The handler holds a
// reference, so the clip that follows must live as long as the strip. Bands outside 1 to 5 have no
// entry in the table.
void followBand(Clip& strip, Clip& byRarity) {
    strip.onView([&byRarity](Int band) { byRarity.show(rarityOfBand[band - 1]); });
}

// The part is invisible up to the beat before, appears at 0.4 of its size and springs to full size
// within five beats.
void popIn(Clip& beats, Clip& part, Int beat) {
    beats.animate(part, Channel::Alpha, {{beat - 1, 0}, {beat, 1}})
        .animate(part, Channel::Scale, {{beat, 0.4}, {beat + 5, 1, Ease::Overshoot}});
}

// The light behind the card reaches further and glitters more with every star.
Clip& layOutHalo(Clip& beats) {
    Clip& halo = beats.add();
    // Rare is left out, so a Rare card has no light behind it.
    for (const Rarity rarity : {Rarity::SuperRare, Rarity::UltraRare, Rarity::MegaRare}) {
        Clip& light = halo.add().onlyOn(rarity);
        const Int stars = starsOf(rarity);
        // Two stars give a reach of 430 and 4 twinkles, three give 535 and 9.
        const double reach = 220 + 105 * static_cast<double>(stars);
        const Colour tint = colour::of(rarity);
        glow(light, {}, reach, tint);
        if (rarity == Rarity::MegaRare) {
            picture(light, "gacha/rainbow-rays", Rect::around({}, 2 * reach, 2 * reach));
        } else {
            rays(light, {}, reach, colour::lighter(tint, 0.2));
        }
        twinkles(light, Rect::around({}, 1.3 * reach, 640), stars * stars);
    }
    beats.animate(halo, Channel::Alpha, {{burst, 0}, {burst + 3, 1}});
    return halo;
}

void layOutShowcase(Clip& beats, Clip& front) {
    box(front, face.moved(0, 8), 30, colour::ink.faded(0.4));
    elementBacking(front, "bgx", face.inset(4), 26);
    Clip& inside = masked(front, face.inset(4), 26);
    rays(inside, {0, -50}, 400, colour::white.faded(0.6));
    twinkles(inside.add("star"), {-230, -220, 460, 340}, 8);
    Clip& unit = figure(inside, "char", {0, 108}, 356);
    beats.animate(unit, Channel::Y, {{burst, 170}, {burst + 8, 108, Ease::Overshoot}});

    const Colour sheen = colour::white.faded(0.55);
    Clip& gleam = inside.add();
    box(gleam, {-70, face.y, 70, face.h}, 0, {sheen.faded(0), sheen, Fill::Direction::Across});
    box(gleam, {8, face.y, 10, face.h}, 0, sheen);
    // The gleam spans from 70 units left of its origin to 18 right of it. As it travels from -280
    // to 330, its right edge starts at -262 and its left edge ends at 260, both outside the mask,
    // which runs from -256 to 256.
    beats.animate(gleam, Channel::X, {{burst + 8, face.x - 20}, {burst + 18, face.right() + 70}});
}

// The card's frame, with the bar that carries the name.
Clip& layOutColourBar(Clip& front) {
    Clip& strip = front.add("rarity");
    // The band is the position in the table, not the rarity, so Rare is laid out twice, for bands
    // 1 and 2.
    for (Int band = 1; const Rarity rarity : rarityOfBand) {
        Clip& look = strip.add().onlyOn(band++);
        picture(look, scene::numbered("gacha/card-frame-", starsOf(rarity)),
                {-330, -300, 660, 580});
        rarityBadge(look, "", {160, -202}, 150).show(rarity);
    }
    // The strip cycles through its five bands from the start, until showOnPrizeCard picks the
    // unit's own.
    strip.loopAt(std::ssize(rarityOfBand)).play(1);
    return strip;
}

void layOutDetails(Clip& beats, Clip& front) {
    label(front.add("namex"), "namex", "", {-226, 149, 452, 44}, heading(36, colour::white));
    popIn(beats, elementIcon(front, "elementx", {-198, -188}, 68), burst + 3);

    Clip& stars = front.add("stars").at({0, 128});
    // These stars follow their own strip and not the colour bar, which is why showOnPrizeCard sets
    // the band on both.
    followBand(stars, rarityStars(stars, "", {}, 156));
    popIn(beats, stars, burst + 5);

    Clip& level = front.add("lvl").at({0, 213});
    box(level, Rect::around({}, 280, 30), 15, colour::well.faded(0.85));
    label(level, "lvl", "", {-34, -16, 160, 32}, plain(23, colour::gold));
    icon(level, "level-up", {-118, 0}, 30);
    label(level, "", "Level", {-98, -16, 60, 32}, caption(20));
    popIn(beats, level, burst + 8);
}

// The capsule shakes, and its halves fly apart. The view of what is returned is a Rarity code.
Clip& layOutOpening(Clip& beats) {
    Clip& opening = beats.add();
    for (const double side : {-1.0, 1.0}) {
        // The cut lies at y 50: the upper mask runs from -170 to 50 and the lower from 50 to 270.
        // Each half holds a whole capsule behind its mask, and the two look like one until they
        // part.
        const Rect part{-capsuleSize, side < 0 ? 50 - capsuleSize : 50, 2 * capsuleSize,
                        capsuleSize};
        Clip& half = masked(opening, part);
        Clip& capsule = sealedCapsule(half, capsuleSize);
        opening.onView([&capsule](Int rarity) { capsule.show(rarity); });
        // The alpha key at nothingShown hides the capsule on beat 0, where the resting card
        // stands. The other parts need no such key, as their first keys are already at 0 and lie
        // later.
        beats.animate(capsule, Channel::Rotation, {{1, 0}, {2, -12}, {4, 12}, {burst, 0}})
            .animate(half, Channel::Y, {{burst - 1, 0}, {burst + 4, side * 260, Ease::Out}})
            .animate(half, Channel::Alpha, {{nothingShown, 0}, {1, 1}, {burst, 1}, {burst + 3, 0}});
    }
    beats.animate(opening, Channel::Scale, {{1, 0.8}, {burst, 1.15, Ease::Out}});

    Clip& flash = glow(beats, {}, 330, colour::white);
    beats.animate(flash, Channel::Alpha, {{burst - 2, 0}, {burst, 1}, {burst + 3, 0}});
    return opening;
}

// The pieces of confetti that a win of each rarity throws in all, of which the first ones sparkle.
struct ConfettiThrow {
    Rarity rarity;
    Int pieces;
};
constexpr ConfettiThrow confettiThrows[] = {
    {Rarity::Rare, 8},
    {Rarity::SuperRare, 18},
    {Rarity::UltraRare, 36},
    {Rarity::MegaRare, 64},
};
constexpr Int sparkles = 18;
// The last row sets how many pieces are built, so it has to throw the most.
constexpr Int confettiPieces = confettiThrows[std::size(confettiThrows) - 1].pieces;

// The least rarity whose win throws the piece.
Rarity leastThrowing(Int piece) {
    return std::ranges::find_if(confettiThrows,
                                [piece](const ConfettiThrow& row) { return piece < row.pieces; })
        ->rarity;
}

// Each rarity throws more than the one below it. The view of what is returned is a Rarity code.
Clip& layOutConfetti(Clip& beats) {
    constexpr Colour paints[] = {colour::gold, colour::pink, colour::secondary, colour::gain,
                                 colour::white};
    Clip& confetti = beats.add();
    for (Int i = 0; i < confettiPieces; ++i) {
        const char* art = i < sparkles ? "effects/sparkle" : "effects/confetti";
        Clip& piece =
            picture(confetti, art, Rect::around({}, 30, 30), paints[i % std::ssize(paints)]);
        // A piece shows on a range of views, from its least rarity up, which needs the Rarity
        // codes to rise in that order.
        piece.onlyOn(leastThrowing(i), Rarity::MegaRare);

        const double angle = 2 * std::numbers::pi * scatter(i, 1);
        // Later pieces can fly further: the scattered part is scaled by 60 for piece 0 and by 312
        // for piece 63.
        const double reach = 340 + scatter(i, 2) * static_cast<double>(60 + 4 * i);
        const double drop = reach * std::sin(angle) * 0.8;
        beats
            .animate(piece, Channel::X,
                     {{burst, 0}, {lastBeat, reach * std::cos(angle), Ease::Out}})
            .animate(piece, Channel::Y,
                     {{burst, 0}, {18, drop, Ease::Out}, {lastBeat, drop + 50, Ease::In}})
            .animate(piece, Channel::Rotation, {{burst, 0}, {lastBeat, 720 * scatter(i, 3) - 360}});
    }
    beats.animate(confetti, Channel::Alpha, {{burst, 0}, {burst + 1, 1}, {24, 1}, {lastBeat, 0}});
    return confetti;
}

}  // namespace

Clip& addPrizeCard(Clip& parent, const std::string& name, Point centre) {
    Clip& card = parent.add(name).at(centre);
    Clip& beats = card.add();
    Clip& halo = layOutHalo(beats);

    Clip& front = beats.add();
    layOutShowcase(beats, front);
    Clip& colourBar = layOutColourBar(front);
    layOutDetails(beats, front);
    beats.animate(front, Channel::Alpha, {{burst - 1, 0}, {burst, 1}})
        .animate(front, Channel::Scale, {{burst, 0.6}, {burst + 4, 1, Ease::Overshoot}});

    followBand(colourBar, halo);
    // The halo is made before the front and lies behind it; the capsule and the confetti are made
    // after it and lie over it.
    followBand(colourBar, layOutOpening(beats));
    followBand(colourBar, layOutConfetti(beats));

    // The three labels enter the same short run, each further in. `instant` comes 11 views after
    // `faster` and so skips its first 22 beats.
    card.label("faster", shortRunStart).label("fast", 41).label("instant", 48);
    card.label("end", restView);
    // Without its own stop, the full run would play on into the views of the short one.
    for (const Int stop : prizeCardStops) card.stopAt(stop);
    return card.onView([&beats](Int view) { beats.show(beatOf(view)); });
}

void showOnPrizeCard(Clip& card, const UnitEntry& unit, std::string_view levels) {
    card["char"].show(unit.id);
    card["namex"].setText(unit.name);
    card["lvl"].setText(levels);
    card["elementx"].show(unit.element);
    card["bgx"].show(unit.element);
    card["stars"].show(bandOf(unit.rarity));
    card["rarity"].show(bandOf(unit.rarity));
}

}  // namespace mirakosu::gacha
