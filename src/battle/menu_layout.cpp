/*
 * Draws the in-battle menu and the question that follows Quit, as two sheets under the menu
 * button. Nothing here acts on a touch: the buttons get names by which menu.cpp finds them, so a
 * name changed here must be changed there.
 */
#include "battle/menu_layout.h"

#include "shell/state/flags.h"
#include "ui/panels.h"
#include "ui/widgets.h"

namespace mirakosu::battle {
namespace {

using namespace ui;

// Both hang from the menu button and darken nothing, so that the fight stays in sight and in reach.
constexpr Rect menuArea{850, 104, 410, 254};
// The menu ends at 104 + 254 = 358, so the question opens 6 below it and covers none of it.
constexpr Rect confirmArea{850, 364, 410, 158};

Clip& addSheet(Clip& page, Rect area) {
    Clip& sheet = rising(page);
    // Keeps a touch on the sheet from reaching the fight beneath.
    sheet.solid = true;
    panel(sheet, area);
    return sheet;
}

// One of the two places in a row of buttons.
Rect half(int column, double y) {
    // Column 0 starts at 868 and column 1 at 1060, which leaves 10 between them and 18 to either
    // edge of the menu.
    return {menuArea.x + 18 + column * 192, y, 182, 68};
}

// Its view is the mute flag.
void addSwitch(Clip& sheet, const std::string& name, Rect area, const std::string& words,
               const std::string& icon) {
    Clip& toggle = control(sheet, name, area);
    // The two faces lie in one place: this one shows on Flag::Off, the other on a view that is not
    // Off.
    buttonFace(toggle, area.centred(), {colour::gain, words + " On", icon, 20}).onlyOn(Flag::Off);
    Clip& muted = buttonFace(toggle, area.centred(), {colour::disabled, words + " Off", icon, 20});
    toggle.onView([&muted](Int view) { muted.visible = Flag{view} != Flag::Off; });
}

}  // namespace

void layOutMenu(Clip& page) {
    Clip& sheet = addSheet(page, menuArea);
    label(sheet, "", "Menu", {872, 116, 200, 40}, left(heading(32)));
    label(sheet, "", "Battles do not pause.", {874, 154, 280, 24}, left(caption(17)));
    button(sheet, "closebt", {1180, 114, 64, 64}, {.colour = colour::danger, .icon = "close"});
    addSwitch(sheet, "bgmbt", half(0, 190), "Music", "music");
    addSwitch(sheet, "sfxbt", half(1, 190), "Sound", "sound");
    button(sheet, "quitbt", half(0, 270), {colour::danger, "Quit", "flag", 24});
    button(sheet, "closemenubt", half(1, 270), {colour::action, "Back", "sword", 24});
    // Left empty: openMenu gives it the question as its page.
    page.add("quitx");
}

void layOutQuitConfirm(Clip& page) {
    Clip& sheet = addSheet(page, confirmArea);
    label(sheet, "", "Give up this battle?", {868, 374, 374, 32}, outlined(24));
    label(sheet, "", "It will count as a loss.", {868, 404, 374, 24}, caption(17));
    button(sheet, "yesbt2", half(0, 436), {colour::danger, "Yes", "", 26});
    button(sheet, "nobt2", half(1, 436), {colour::navigation, "No", "", 26});
}

}  // namespace mirakosu::battle
