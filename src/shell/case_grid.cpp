/*
 * Lays out and refreshes a grid of ten prize slots under a banner with one page per case.
 * layOutCaseGrid builds the clips once; showCaseGrid then writes the units of the current unitpage
 * into the slots, and ownedUnitAt turns a slot position back into a unit. Both go through
 * unitOfPrize with the same page, so what is picked matches what is shown.
 */
#include "shell/case_grid.h"

#include "data/units.h"
#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu {
namespace {

using namespace ui;

constexpr Rect gridArea{560, 16, 700, 606};
constexpr Rect bannerArea{572, 28, 676, 116};

bool isCase(Int page) {
    return page >= 1 && page <= caseCount;
}

void layOutCaseBanner(Clip& page, const Case& shown) {
    const std::string art = scene::numbered("case-", shown.number);
    Clip& inside = masked(page, bannerArea, 14);
    box(inside, bannerArea, 0, Colour::rgb(shown.colour));
    // The picture is 676 wide and 380.25 high, far taller than the 116 of the banner, so the mask
    // leaves only a strip of it.
    picture(inside, "backdrops/" + art, {bannerArea.x, -50, bannerArea.w, bannerArea.w * 9 / 16});
    box(inside, bannerArea, 0, {colour::ink.faded(0.05), colour::ink.faded(0.6)});
    // The rim goes on the page and not inside the mask, which would cut off the part of the line
    // outside the area.
    rim(page, bannerArea, 14, colour::ink, 3);

    label(page, "", shown.title, {754, 46, 400, 52}, heading(38));
    picture(page, "emblems/" + art, Rect::around({708, 86}, 84, 84));
    const std::string count = std::to_string(shown.number) + " / " + std::to_string(caseCount);
    label(page, "", "Case " + count, {754, 98, 400, 30}, outlined(20));
}

// The portrait slot's view is a unit number, and each change of view rewrites the name below it.
// The label is held by reference, so it must live as long as the slot; both belong to the same
// screen.
void layOutSlot(Clip& screen, Int position) {
    const Rect area = caseGridSlot(position);
    Clip& name = label(screen, "", "", {area.x - 7, area.bottom() + 36, area.w + 14, 38},
                       wrapping(caption(16)));
    portraitSlot(screen, scene::numbered("us", position), area).onView([&name](Int unit) {
        name.setText(isUnit(unit) ? unitEntry(unit).name : "Not owned");
    });
}

}  // namespace

// Positions count from 1, five to a row: position 5 lies at x 1124, y 168, and position 6 starts
// the second row at x 590, y 372.
Rect caseGridSlot(Int position) {
    const Int column = (position - 1) % 5;
    const Int row = (position - 1) / 5;
    return {590 + 133.5 * static_cast<double>(column), 168 + 204 * static_cast<double>(row), 106,
            106};
}

void layOutCaseGrid(Clip& screen, const CaseGridNames& names) {
    panel(screen, gridArea);
    well(screen, caseGridWell);
    Clip& banner = screen.add(names.banner);
    for (Int page = 1; page <= caseCount; ++page) {
        banner.page(page, [page](Clip& made) { layOutCaseBanner(made, caseNumbered(page)); });
    }
    button(screen, names.previous, {584, 48, 72, 76}, {.icon = "chevron-left"});
    button(screen, names.next, {1164, 48, 72, 76}, {.icon = "chevron-right"});
    for (Int position = 1; position <= prizesPerCase; ++position) layOutSlot(screen, position);
}

void showCaseGrid(Clip& screen, const GameState& state) {
    for (Int position = 1; position <= prizesPerCase; ++position) {
        const Int unit = unitOfPrize(state.unitpage, position);
        // With unitpage outside the cases, c is not read at all and the slot gets 0.
        showInSlot(screen("us", position), unit, isCase(state.unitpage) ? state.c[unit] : 0);
    }
}

std::optional<Int> ownedUnitAt(const GameState& state, Int position) {
    const Int unit = unitOfPrize(state.unitpage, position);
    // The range check has to come first, so that owns is asked only about a unit that c holds.
    if (!state.c.has(unit) || !state.owns(unit)) return std::nullopt;
    return unit;
}

}  // namespace mirakosu
