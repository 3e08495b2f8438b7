/*
 * Lays out the whole capsule game screen for one case: scenery, machine, prize list, scores, odds,
 * award, results and buttons. Nothing here reacts to taps or follows the state; other code finds
 * the clips by name to fill and arm them. The order in which the parts are added matters, because
 * later ones lie over earlier ones, and that decides what an open award or result covers.
 */
#include "gacha/capsule/capsule_layout.h"

#include "data/capsule_odds.h"
#include "gacha/capsule/award_layout.h"
#include "gacha/capsule/machine_layout.h"
#include "gacha/capsule/results_layout.h"
#include "gacha/capsule/sheets_layout.h"
#include "gacha/prize_views.h"
#include "shell/stage.h"
#include "shell/state/flags.h"
#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::gacha {
namespace {

using namespace ui;
using scene::numbered;

// The mascot is the unit that the case holds as its prize 8.
constexpr Int mascotPrize = 8;

void layOutScenery(Clip& screen, const Case& row) {
    pictureByView(screen, "gachabg", scene::wholeScene,
                  [](Int view) { return numbered("backdrops/case-", view); });
    pictureByView(screen, "gachafg", {0, 560, 1280, 160},
                  [](Int view) { return numbered("foregrounds/case-", view); });
    layOutMachine(screen, row);
    figure(screen, "mascot", {146, 468}, 292).show(unitOfPrize(row.number, mascotPrize));
}

void layOutPrizeList(Clip& screen, const Case& row) {
    // The tray clip holds only the panel. The prizes are added to the screen beside it, so hiding
    // the tray does not hide them and showIdleControls treats them one by one.
    panel(screen.add("tray"), prizeTray);
    for (Int prize = 1; prize <= prizesPerCase; ++prize) {
        // The touch area of 112 is larger than the slot of 94, yet with slots 121.5 apart
        // neighbours still keep 9.5 between them.
        Clip& item = control(screen, numbered("p", prize), Rect::around(traySlot(prize), 112, 112));
        layOutPrizeSlot(item, row.number, traySlotSize);
    }
}

void layOutScores(Clip& screen) {
    panel(screen, {1030, 98, 230, 158});
    label(screen, "", "Score", {1046, 108, 198, 26}, caption(19));
    label(screen, "scorex", "", {1046, 130, 198, 56}, heading(44));
    box(screen, {1054, 191, 182, 1.5}, 0, colour::rim.faded(0.4));
    label(screen, "", "Best", {1052, 200, 50, 44}, left(caption(19)));
    label(screen, "highscorex", "", {1104, 200, 134, 44}, right(outlined(28)));
}

// The legend of the odds by rarity is also the way to the full table.
void layOutLegend(Clip& screen, const Case& row) {
    constexpr Rect area{1030, 266, 230, 206};
    Clip& opener = control(screen, "prizesbt", area);
    // Inside the control, positions count from its centre, which is why the legend uses negative
    // ones.
    panel(opener, area.centred());
    Clip& legend = opener.add("rareu");
    label(legend, "", "Odds", {-60, -95, 120, 30}, caption(19));
    icon(legend, "info", {88, -78}, 30);

    // Four lines of 38 starting at -62 end at 90, inside the panel's lower edge at 103. A fifth
    // would not fit.
    Rect line{-102, -62, 202, 38};
    for (const Rarity rarity :
         {Rarity::MegaRare, Rarity::UltraRare, Rarity::SuperRare, Rarity::Rare}) {
        layOutOddsLine(legend, line, rarity, percentOfRarity(row.number, rarity));
        line.y += line.h;
    }
}

// A button with a lamp, whose view is the Flag that it switches.
void layOutSwitch(Clip& screen, const char* name, const char* lampName, Rect area,
                  const ButtonStyle& style) {
    // The named lamp stays in place and only carries the view. Its unnamed child holds the rim and
    // the tag, and shows when that view is On.
    Clip& lit = button(screen, name, area, style).add(lampName).add().onlyOn(Flag::On);
    rim(lit, area.centred().inset(-4), 24, colour::goldLeaf, 5);
    // Sits across the top right corner: on a button of 160 by 66 it is centred at 58, -33 and
    // reaches 6 past the right edge.
    tag(lit, "", "ON", Rect::around({area.w / 2 - 22, -area.h / 2}, 56, 28), colour::pink);
}

// These stay within reach through every spin, award and result.
void layOutButtons(Clip& screen) {
    button(screen, "exitbt", {20, 16, 136, 64}, {colour::navigation, "Exit", "arrow-left", 24});
    button(screen, "helpbt", {166, 16, 104, 64}, {colour::secondary, "Help", "", 24});
    button(screen, "leaderboardbt", {1030, 16, 230, 64},
           {colour::navigation, "Leaderboard", "trophy", 21});
    layOutSwitch(screen, "autobt", "autox", {300, 636, 160, 66},
                 {colour::gain, "Auto", "auto", 26});
    layOutSwitch(screen, "x2bt", "x2", {820, 636, 160, 66},
                 {colour::secondary, "x2", "skills", 28});
}

}  // namespace

void layOutCapsuleGame(Clip& screen, const Case& row) {
    layOutScenery(screen, row);
    layOutPrizeList(screen, row);
    // Added before the award, so that an open award lies over it and takes its taps.
    button(screen, "gachabt", spinButtonArea, {colour::action, "Spin", "ticket", 46});
    layOutAward(screen, row);
    layOutScores(screen);
    layOutLegend(screen, row);
    layOutResults(screen.add("finalx"), row);
    // Must come after the award and the results, or their panels would cover Exit, Auto and the
    // rest.
    layOutButtons(screen);
    screen.add("help").page(PanelView::Open, layOutHelp);
    // The page function holds `row` by reference, so the case row has to outlive the screen's use
    // of it.
    screen.add("prizes").page(PanelView::Open, [&row](Clip& page) { layOutPrizeTable(page, row); });
}

}  // namespace mirakosu::gacha
