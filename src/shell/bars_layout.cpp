/*
 * Builds the static content of the top bar and the nav bar into clips that the caller supplies.
 * Clips that must change or react later get a name, and other code reaches them by it: armNavBar,
 * for one, attaches its handlers under the names in navTabs, so the two lists must agree.
 */
#include "shell/bars_layout.h"

#include "shell/screens.h"
#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu {
namespace {

using namespace ui;

struct NavTab {
    Tab tab;
    const char* name;
    const char* words;
    const char* icon;
};

constexpr NavTab navTabs[] = {
    {Tab::Home, "homebt", "Home", "home"},         {Tab::Units, "unitsbt", "Units", "units"},
    {Tab::Gacha, "gachacasebt", "Gacha", "gacha"}, {Tab::Battle, "battlebt", "Battle", "battle"},
    {Tab::Skills, "skillbt", "Skills", "skills"},
};

}  // namespace

void layOutTopBar(Clip& bar) {
    panel(bar, {-10, -10, 1300, topBarBottom + 12}, 0);
    framedPortrait(bar, "char", {26, 12, 76, 76});
    label(bar, "levelx", "", {122, 8, 112, 44}, left(outlined(28)));

    label(bar, "", "EXP", {238, 17, 44, 26}, plain(17, colour::lighter(colour::gain, 0.6)));
    ui::bar(bar, "expbar", {286, 18, 230, 24}, colour::gain);
    label(bar, "", "Next", {528, 17, 46, 26}, left(caption(17)));
    label(bar, "expx", "", {574, 14, 150, 32}, left(plain(21)));

    counter(bar.add("choco"), "choco", {808, 11, 216, 38}, "chocolate-box");
    counter(bar, "ticketsg", {1056, 11, 204, 38}, "gem");
}

void layOutNavBar(Clip& bar) {
    panel(bar, {-10, navBarTop, 1300, 90}, 0);
    Clip& tabs = bar.add();
    Clip& highlight = bar.add("pageon");
    for (const auto& [tab, name, words, icon] : navTabs) {
        // The tab's number sets its place, not its order in the table: number 1 starts at x 18,
        // number 2 at 268.
        const double x = 18 + 250 * static_cast<double>(number(tab) - 1);
        Clip& tabButton =
            button(tabs, name, {x, 652, 244, 62}, {colour::navigation, words, icon, 27});
        // The touch area is as wide as the 250 step between tabs, so the 6 left between two
        // buttons still responds.
        tabButton.touchArea = Rect::around({}, 250, 74);
        // All the highlighted faces exist at once; the view of pageon decides which one shows.
        buttonFace(highlight, {x - 1, 634, 246, 80}, {colour::action, words, icon, 32}).onlyOn(tab);
    }
}

}  // namespace mirakosu
