/*
 * Lays out the album: the bar with its page buttons at the top, and below it three shelves, one
 * per case. The shelves are pages of one clip, chosen by its view, while the portrait slots are
 * made once and shared by all album pages. The album's loop then fills the slots by name.
 */
#include "growth/album_layout.h"

#include "data/cases.h"
#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::growth {
namespace {

using namespace ui;

Rect shelfArea(Int shelf) {
    // Shelves start at 94, 272 and 450; a height of 170 in steps of 178 leaves a gap of 8.
    return {20, 94 + 178 * static_cast<double>(shelf - 1), 1240, 170};
}

// One case's row, in its own colour.
void layOutShelf(Clip& page, Rect area, const Case& shown) {
    const Colour own = Colour::rgb(shown.colour);
    panel(page, area, 20, {colour::darker(own, 0.45), colour::panel.to, Fill::Direction::Across});
    picture(page, scene::numbered("emblems/case-", shown.number),
            {area.x + 38, area.y + 14, 88, 88});
    label(page, "", shown.title, {area.x + 14, area.y + 102, 136, 56}, wrapping(outlined(20)));
}

}  // namespace

void layOutAlbum(Clip& screen) {
    backdrop(screen, "menu");
    icon(screen, "album", {56, 48}, 64);
    label(screen, "", "Album", {98, 18, 240, 60}, left(heading(44)));
    titlePlate(screen, "unitpagex", "", {456, 17, 368, 62}, colour::navigation);
    button(screen, "prevpage3", {364, 15, 80, 66}, {.icon = "chevron-left"});
    button(screen, "nextpage3", {836, 15, 80, 66}, {.icon = "chevron-right"});
    counter(screen, "owned", {1040, 25, 220, 46}, "units");

    Clip& shelves = screen.add("shelves");
    for (Int gachaCase = 1; gachaCase <= caseCount; ++gachaCase) {
        // Case 5, for example, gives 4 % 3 + 1 = shelf 2 and 4 / 3 + 1 = page 2.
        const Rect area = shelfArea((gachaCase - 1) % casesPerAlbumPage + 1);
        // The area and the case number are copied, so the layout does not hang on the loop's
        // variables.
        shelves.page((gachaCase - 1) / casesPerAlbumPage + 1, [area, gachaCase](Clip& page) {
            layOutShelf(page, area, caseNumbered(gachaCase));
        });
    }
    for (Int shelf = 1; shelf <= casesPerAlbumPage; ++shelf) {
        for (Int prize = 1; prize <= prizesPerCase; ++prize) {
            const double x = 180 + 107.5 * static_cast<double>(prize - 1);
            // The slots are numbered as if page 1 were showing, to match the slot numbers that the
            // album looks up.
            portraitSlot(screen, scene::numbered("cu", unitOfPrize(shelf, prize)),
                         {x, shelfArea(shelf).y + 26, 92, 92});
        }
    }
}

}  // namespace mirakosu::growth
