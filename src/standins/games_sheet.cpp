/*
 * Lays out the two sheets that show a player's records. showTiles cuts its list into pages of
 * twelve, gives each page a builder that places its tiles, and then adds arrows and a page number
 * that follow the pages' current view. showOneBoard draws a single board and hands back its button
 * with no action attached, so the caller decides where it leads. Both begin with openSheet, which
 * empties the layer before anything is added.
 */
#include "standins/games_sheet.h"

#include <algorithm>

#include "standins/sheet.h"
#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/widgets.h"

namespace mirakosu::standins {
namespace {

using namespace ui;

constexpr Rect listArea{70, 64, 1140, 622};
constexpr Rect boardArea{330, 100, 620, 540};
constexpr Int columns = 3;
constexpr Int tilesPerPage = 12;

constexpr const char* ownRecords = "These records are this device's own.";
constexpr const char* noScore = "No score yet";

// Places count from 0 and fill a row before the next begins. Place 7 is column 1, row 2, so it
// stands at x 463, y 352. The last place, 11, ends at y 574, just above the arrows at 596.
Rect tileArea(Int place) {
    const Int column = place % columns;
    const Int row = place / columns;
    return {98 + 365.0 * static_cast<double>(column), 120 + 116.0 * static_cast<double>(row), 354,
            106};
}

void addScore(Clip& page, const Tile& tile, Rect area) {
    if (tile.detail.empty()) {
        label(page, "", noScore, area, left(caption(18)));
    } else {
        label(page, "", tile.detail, area, left(heading(32)));
    }
}

// A locked achievement's picture is veiled, and each wears a padlock or a tick.
void addStanding(Clip& page, const Tile& tile, Clip& art, Rect area) {
    // Only locked and unlocked tiles come here; a score tile would be taken for a locked one.
    const bool unlocked = tile.kind == Tile::Kind::Unlocked;
    if (unlocked) {
        rim(page, area, 18, colour::goldLeaf, 3);
    } else {
        // std::get throws unless the look holds a Picture, so `art` must be the clip that
        // picture() made.
        std::get<scene::Picture>(art.look).paint = colour::disabled.faded(0.65);
    }
    icon(page, unlocked ? "check" : "lock", {art.x + 26, art.y + 26}, 34);
}

void addTile(Clip& page, const Tile& tile, Rect area) {
    const Point badge{area.x + 52, area.centre().y};
    well(page, area, 18);
    // The glow is added before the picture so that it lies behind it.
    if (tile.kind != Tile::Kind::Locked) glow(page, badge, 50, colour::rim.faded(0.6));
    Clip& art = picture(page, tile.art, Rect::around(badge, 72, 72));
    label(page, "", tile.title, {area.x + 104, area.y + 12, area.w - 118, 32}, left(plain(22)));

    const Rect detail{area.x + 104, area.y + 45, area.w - 118, 50};
    if (tile.kind == Tile::Kind::Score) {
        addScore(page, tile, detail);
    } else {
        label(page, "", tile.detail, detail, wrapping(left(caption(17))));
        addStanding(page, tile, art, area);
    }
}

// The pages go round: after the last comes the first.
void addPager(Clip& sheet, Clip& pages, Int count) {
    const auto addArrow = [&](const char* name, const char* art, double x, Int step) {
        button(sheet, name, {x, 596, 96, 68}, {.icon = art}).onClick = [&pages, count, step] {
            // Views count from 1, hence the shift down and up again around the remainder. Going
            // back adds count - 1 instead of subtracting 1, which keeps the sum from turning
            // negative: of 3 pages, page 1 gives (0 + 2) % 3 + 1 = 3. A single page leads to
            // itself both ways.
            pages.show((pages.view() - 1 + step) % count + 1);
        };
    };
    addArrow("previous", "chevron-left", 880, count - 1);
    addArrow("next", "chevron-right", 1086, 1);

    Clip& place = label(sheet, "place", "", {980, 596, 102, 68}, plain(26));
    // The label is held by reference, which works because it belongs to the same sheet as the
    // pages.
    pages.onView([&place, count](Int page) {
        place.setText(std::to_string(page) + " / " + std::to_string(count));
    });
}

}  // namespace

void showTiles(Clip& layer, const std::string& title, const std::vector<Tile>& tiles) {
    Clip& sheet = openSheet(layer, listArea, title);
    Clip& pages = sheet.add("pages");
    Int count = 0;
    for (Int first = 0; first < std::ssize(tiles); first += tilesPerPage) {
        // The last page may be short: 30 tiles make pages of 12, 12 and 6.
        const Int end = std::min<Int>(first + tilesPerPage, std::ssize(tiles));
        // The builder keeps its own copy of the tiles, so it doesn't depend on the caller's
        // vector, which may be a local one, still being there when it runs.
        const std::vector<Tile> onPage(tiles.begin() + first, tiles.begin() + end);
        pages.page(++count, [onPage](Clip& page) {
            Int place = 0;
            for (const Tile& tile : onPage) addTile(page, tile, tileArea(place++));
        });
    }
    // The pager needs the final count, so it follows the loop.
    addPager(sheet, pages, count);
    icon(sheet, "info", {124, 630}, 40);
    label(sheet, "", ownRecords, {156, 606, 700, 48}, left(caption(20)));
}

Clip& showOneBoard(Clip& layer, const Tile& board) {
    constexpr Rect showcase{362, 152, 556, 342};
    constexpr Point badge{640, 250};
    Clip& sheet = openSheet(layer, boardArea, "Leaderboard");
    well(sheet, showcase, 20);
    // The rays reach 330 from the badge, far beyond the showcase, so the light is cropped to it.
    // The picture is added to the sheet itself and lies over that light.
    Clip& light = masked(sheet, showcase.inset(2), 18);
    rays(light, badge, 330, colour::rim.faded(0.35));
    glow(light, badge, 150, colour::gold.faded(0.6));
    twinkles(light, {400, 170, 480, 160}, 8);
    bob(picture(sheet, board.art, Rect::around(badge, 144, 144)), 4);

    const bool scored = !board.detail.empty();
    label(sheet, "", board.title, {382, 332, 516, 48}, outlined(34));
    label(sheet, "", "Your best", {382, 382, 516, 28}, caption(20));
    label(sheet, "best", scored ? board.detail : noScore, {382, 410, 516, 72},
          heading(scored ? 56 : 36));
    label(sheet, "", ownRecords, {362, 502, 556, 34}, caption(19));
    return button(sheet, "all", {480, 546, 320, 68}, {.words = "All Boards", .icon = "trophy"});
}

}  // namespace mirakosu::standins
