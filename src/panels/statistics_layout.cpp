/*
 * Builds the statistics dialog with its icons, bar and empty texts. The names given to the texts
 * here are the ones openStatistics fills, so a change of name must be made in both places.
 */
#include "panels/statistics_layout.h"

#include "panels/showcase.h"
#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::panels {
namespace {

using namespace ui;

constexpr Rect frame{150, 76, 980, 596};

// Pairs each text with the rarity whose stars stand beside it, in order from the top; "t9"
// therefore follows "t6".
constexpr std::pair<const char*, Rarity> rarityLines[] = {{"t4", Rarity::Rare},
                                                          {"t5", Rarity::SuperRare},
                                                          {"t6", Rarity::UltraRare},
                                                          {"t9", Rarity::MegaRare}};

void iconLine(Clip& card, const char* name, const char* iconName, Rect area,
              const TextStyle& style) {
    icon(card, iconName, {area.x + 42, area.centre().y}, 52);
    label(card, name, "", {area.x + 80, area.y, area.w - 94, area.h}, left(style));
}

void layOutPulls(Clip& card) {
    constexpr Rect area{600, 252, 506, 396};
    well(card, area);
    iconLine(card, "t2", "gacha", {area.x, area.y + 6, area.w, 68}, plain(28, colour::gold));
    // Five rows at steps of 62 start at 332 and end at 634, inside the well, which ends at 648.
    double y = area.y + 80;
    const auto line = [&card, &area, &y](const char* name) {
        box(card, {area.x + 12, y, area.w - 24, 54}, 12, colour::panel.from.faded(0.55));
        label(card, name, "", {area.x + 136, y, area.w - 160, 54}, left(plain(23)));
        y += 62;
        // y has already moved on to the next row, so 35 back is the middle of this one: 332
        // becomes 394, and 394 - 35 = 359 = 332 + 27.
        return Point{area.x + 72, y - 35};
    };
    // The argument is evaluated first, so the row is added before its icon.
    icon(card, "cards", line("t3"), 42);
    for (const auto& [name, rarity] : rarityLines)
        rarityStars(card, "", line(name), 108).show(rarity);
}

}  // namespace

void layOutStatistics(Clip& page) {
    Clip& card = dialog(page, frame, "Statistics");
    showcase(card, {174, 128, 410, 356}, 51, colour::secondary);

    well(card, {600, 128, 506, 112});
    iconLine(card, "t1", "album", {600, 132, 506, 68}, plain(28, colour::gold));
    bar(card, "ownedbar", {620, 204, 466, 20}, colour::pink);
    layOutPulls(card);

    well(card, {174, 496, 410, 152});
    iconLine(card, "t7", "trophy", {174, 504, 410, 68}, plain(24));
    iconLine(card, "t8", "skull", {174, 572, 410, 68}, plain(24));
    closeButton(card, "closebt2", frame);
}

}  // namespace mirakosu::panels
