/*
 * Lays out two sheets over the capsule game, the help page and the table of prizes with their
 * odds. Both start from sheet(), which makes a dialog that lets touches through, and both place
 * their entries with cell(), which splits an area into two columns. The help comes from a fixed
 * table of tips, the prize table from the case's own data.
 */
#include "gacha/capsule/sheets_layout.h"

#include "data/capsule_odds.h"
#include "gacha/prize_views.h"
#include "ui/panels.h"
#include "ui/widgets.h"

namespace mirakosu::gacha {
namespace {

using namespace ui;

struct Tip {
    const char* icon;
    const char* title;
    const char* words;
};

// The texts are fixed and follow no constant: if spinsPerGame changes, "Ten" and "tenth" have to
// be changed by hand.
constexpr Tip tips[] = {
    {"ticket", "Ten free spins",
     "Each spin takes a ticket. The capsule that stops under the pointer is yours."},
    {"level-up", "Collect and grow", "Every capsule adds 2 levels to its unit, new or not."},
    {"trophy", "Chase the highscore", "Rarer units score more. Each case has its own leaderboard."},
    {"chocolate", "Finish for chocolates",
     "Chocolates and score count after the tenth spin. Leave early and you keep only the units."},
    {"auto", "Auto and x2",
     "Auto spins for you and x2 doubles the speed. Switch them on between spins; tap Auto again "
     "to stop."},
    {"info", "Know the prizes", "Tap a portrait to meet the unit, or the odds for the full table."},
};

// A dialog that leaves every touch to the clip whose page it is.
Clip& sheet(Clip& page, Rect area, std::string_view title) {
    Clip& content = dialog(page, area, title);
    // Runs over the content's siblings as well as the content itself, because any layer left solid
    // would keep the tap that is meant to close the sheet.
    for (const auto& layer : content.parent()->children()) layer->solid = false;
    label(content, "", "Tap anywhere to close", {440, area.bottom() - 46, 400, 32}, caption(20));
    return content;
}

// The cells of a sheet run down its left half and then down its right.
Rect cell(Rect within, Int index, Int rows) {
    // In the help sheet, index 4 of 3 rows gives column 1 and row 1: a cell at 640, 292 of 540 by
    // 152, before the margins are taken off. An index of twice `rows` or more would land outside
    // the area.
    const Int column = index / rows;
    const double width = within.w / 2;
    const double height = within.h / static_cast<double>(rows);
    return Rect{within.x + width * static_cast<double>(column),
                within.y + height * static_cast<double>(index % rows), width, height}
        .inset(6, 5);
}

void layOutPrizeLine(Clip& content, Rect line, const Case& row, Int prize) {
    const Int unit = unitOfPrize(row.number, prize);
    well(content, line);
    Clip& slot = content.add().at({line.x + 52, line.centre().y});
    layOutPrizeSlot(slot, row.number, 72);
    // The border and score depend on the prize's rank in the case's group, the chocolates on the
    // unit itself.
    showPrize(slot, unit, borderOfPrize(row.group, prize));

    const double x = line.x + 108;
    label(content, "", unitEntry(unit).name, {x, line.y + 8, 320, 36}, left(plain(25)));
    layOutGain(content, {x, line.y + 48, 130, 30}, "star",
               std::to_string(scoreOfPrize(row.group, prize)));
    layOutGain(content, {x + 140, line.y + 48, 110, 30}, "chocolate",
               std::to_string(capsuleChocolates(unit)));
    label(content, "", std::to_string(percentOfPrize(row.group, prize)) + "%", line.inset(18, 0),
          right(heading(34)));
}

}  // namespace

void layOutHelp(Clip& page) {
    Clip& content = sheet(page, {80, 96, 1120, 550}, "How to Play");
    // Six tips fill the two columns of three exactly; a seventh would need more rows.
    for (Int index = 0; const Tip& tip : tips) {
        const Rect place = cell({100, 140, 1080, 456}, index++, 3);
        well(content, place);
        icon(content, tip.icon, {place.x + 62, place.centre().y}, 88);
        label(content, "", tip.title, {place.x + 124, place.y + 10, 390, 38},
              left(plain(26, colour::gold)));
        label(content, "", tip.words, {place.x + 124, place.y + 46, 390, 84},
              wrapping(left(caption(20, colour::white))));
    }
}

void layOutPrizeTable(Clip& page, const Case& row) {
    Clip& content = sheet(page, {80, 66, 1120, 604}, "Prizes and Odds");
    for (Int prize = 1; prize <= prizesPerCase; ++prize) {
        // Counts backwards, so the highest prize comes first, at the top left, and prize 1 last.
        // Five rows hold ten prizes at most.
        layOutPrizeLine(content, cell({100, 112, 1080, 506}, prizesPerCase - prize, 5), row, prize);
    }
}

}  // namespace mirakosu::gacha
