/*
 * Builds the open page of the unit card: a darkened band, a panel with the unit, its badges, stats
 * and quote, and a touch zone. The texts start empty and are filled through the clip names. The
 * band and the touch zone sit on the page itself, while the panel and its contents share one
 * rising clip and so move together.
 */
#include "catalogue/unit_card_layout.h"

#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::catalogue {
namespace {

using namespace ui;

// Only the height differs between stat lines. The callers step it by 62, which leaves 10 between
// wells of 52.
void statLine(Clip& card, const std::string& name, const char* iconName, double y) {
    well(card, {636, y, 432, 52});
    icon(card, iconName, {668, y + 26}, 38);
    label(card, name, "", {700, y, 356, 52}, left(plain(26)));
}

// Darkens the band, and fades out above and below it.
void shade(Clip& page, Rect band) {
    constexpr Colour dark = colour::well.faded(0.72);
    constexpr double fringe = 56;
    // The fringes lie outside the band they are given. The card passes one from 116 to 594, so the
    // shading begins at 60 and ends at 650.
    box(page, {band.x, band.y - fringe, band.w, fringe}, 0, {dark.faded(0), dark});
    box(page, band, 0, dark);
    box(page, {band.x, band.bottom(), band.w, fringe}, 0, {dark, dark.faded(0)});
}

}  // namespace

void layOutUnitCard(Clip& page) {
    // The buttons along the screen's top and bottom edges stay within reach.
    constexpr Rect band{0, 92, scene::wholeScene.w, 526};
    constexpr Rect area{190, 106, 900, 500};
    shade(page, band.inset(0, 24));
    Clip& card = rising(page);
    panel(card, area, 26);
    // Only the look of a close button: it lies inside the band, where the touch zone takes the
    // tap.
    buttonFace(card, {1044, 96, 64, 64}, {.colour = colour::danger, .icon = "close"});
    unitShowcase(card, {210, 126, 400, 460}, 420);

    label(card.add("namex"), "namex", "", {636, 134, 400, 58}, left(heading(44)));
    rarityBadge(card, "rarityx", {724, 224}, 180);
    rarityStars(card, "stars", {890, 224}, 132);
    statLine(card, "levelx", "level-up", 266);
    statLine(card, "hpx", "heart", 328);
    statLine(card, "atx", "sword", 390);

    box(card, {636, 458, 432, 128}, 18, colour::cream);
    label(card, "quotex", "", {656, 466, 392, 112}, wrapping(plain(26, colour::ink)));

    // Spans the whole band, so a tap on the panel closes the card as well as one beside it.
    touchZone(page, "tapper", band);
}

}  // namespace mirakosu::catalogue
