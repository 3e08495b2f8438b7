#include "catalogue/unit_card_layout.h"

#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::catalogue {
namespace {

using namespace ui;

void layOutShowcase(Clip& card) {
    constexpr Rect window{210, 130, 400, 460};
    elementBacking(card, "bgx", window, 16);
    Clip& inside = masked(card, window, 16);
    rays(inside, {410, 340}, 380, colour::white.faded(0.55));
    twinkles(inside, window.inset(24), 7);
    figure(inside, "char", {410, 566}, 420);
    rim(card, window, 16, colour::ink, 3);
    elementIcon(card, "elementx", {256, 176}, 68);
}

void statLine(Clip& card, const std::string& name, const char* iconName, double y) {
    well(card, {636, y, 432, 52});
    icon(card, iconName, {668, y + 26}, 38);
    label(card, name, "", {700, y, 356, 52}, left(plain(26)));
}

}  // namespace

void layOutUnitCard(Clip& page) {
    Clip& card = dialog(page, {190, 110, 900, 500});
    layOutShowcase(card);

    label(card.add("namex"), "namex", "", {636, 134, 432, 58}, left(heading(44)));
    rarityBadge(card, "rarityx", {724, 224}, 180);
    rarityStars(card, "stars", {890, 224}, 132);
    statLine(card, "levelx", "level-up", 266);
    statLine(card, "hpx", "heart", 328);
    statLine(card, "atx", "sword", 390);

    box(card, {636, 462, 432, 128}, 18, colour::cream);
    label(card, "quotex", "", {656, 470, 392, 112}, wrapping(plain(26, colour::ink)));

    label(card, "", "Tap anywhere to close", {440, 626, 400, 36}, outlined(22));
    touchZone(page, "tapper", scene::wholeScene);
}

}  // namespace mirakosu::catalogue
