/*
 * Draws the options page: four switches on the left, four doors on the right, and Reset and Exit
 * below. Two tables drive the rows, and entries at the same index share a line. Their names are
 * the ones that the panel's handlers are attached to, so a rename must be made on both sides. The
 * confirm dialogs, the credits and the upload are separate clips beside the card, with pages for
 * their open views.
 */
#include "panels/options_layout.h"

#include "panels/credits_layout.h"
#include "panels/prompts_layout.h"
#include "panels/showcase.h"
#include "panels/upload_layout.h"
#include "shell/stage.h"
#include "shell/state/flags.h"
#include "ui/panels.h"
#include "ui/widgets.h"

namespace mirakosu::panels {
namespace {

using namespace ui;

constexpr Rect frame{150, 76, 980, 596};
// Rows are 96 high at steps of 108, so they start at 128, 236, 344 and 452. The last ends at 548,
// clear of the buttons at 572.
constexpr double firstRow = 128;
constexpr double rowPitch = 108;

struct Switch {
    const char* name;
    const char* words;
    const char* hint;
    const char* icon;
    Flag onAt;  // a switch shows its field's value, and two of the fields mute
};

// Muted music is On in the state, so `bgmbt` must read OFF at that value; for voices, On does read
// ON.
constexpr Switch switches[] = {
    {"bgmbt", "Music", "A tune for every place", "music", Flag::Off},
    {"sfxbt", "Sound Effects", "Clicks, hits and fanfares", "sound", Flag::Off},
    {"voicebt", "Voices", "The announcer's calls", "voice", Flag::On},
    {"lagbt", "Low Animation", "Characters hold still", "sparkle", Flag::On},
};

struct Door {
    const char* name;
    const char* words;
    const char* icon;
    Int unit;
    Colour colour;
};

constexpr Door doors[] = {
    {"collectionbt", "Collection", "album", 28, colour::pink},
    {"replaytutorial", "Replay Tutorial", "help", 68, Colour::rgb(0x1fae8e)},
    {"transferbtz", "Transfer Save", "upload", 6, colour::secondary},
    {"creditsbt", "Credits", "scroll", 93, Colour::rgb(0xf0732e)},
};

void layOutSwitchFace(Clip& face, bool on) {
    constexpr Rect track{-62, -27, 124, 54};
    // Mirrors the face: when on, the knob is 35 right of centre and the word 22 left, and when off
    // the signs swap.
    const double side = on ? 1 : -1;
    const Colour tint = on ? Colour::rgb(0x1f9a4a) : colour::disabled;
    face.add("", scene::Box{track, 27, {colour::darker(tint, 0.25), tint}, colour::rim, 2.5});
    label(face, "", on ? "ON" : "OFF", Rect::around({-22 * side, 0}, 60, 40), outlined(21));
    face.add("", scene::Box{Rect::around({35 * side, 0}, 46, 46),
                            23,
                            {colour::white, colour::quiet},
                            colour::ink,
                            3});
}

void layOutSwitch(Clip& card, const Switch& row, double y) {
    well(card, {174, y, 484, 96});
    icon(card, row.icon, {222, y + 48}, 62);
    label(card, "", row.words, {268, y + 14, 240, 38}, left(plain(26)));
    label(card, "", row.hint, {268, y + 52, 240, 28}, left(caption()));

    Clip& toggle = control(card, row.name, {514, y + 8, 136, 80});
    // One face is made for each flag value, so showing the field's raw value picks the right face.
    for (const Flag value : {Flag::Off, Flag::On}) {
        layOutSwitchFace(toggle.add().onlyOn(value), value == row.onAt);
    }
}

void layOutDoor(Clip& card, const Door& door, double y) {
    Clip& inside = unitBanner(card, door.name, {674, y, 432, 96}, door.unit, door.colour);
    icon(inside, door.icon, {-170, 0}, 56);
    label(inside, "", door.words, {-134, -24, 224, 48},
          left(outlined(27, colour::white, colour::darker(door.colour, 0.8))));
}

}  // namespace

void layOutOptions(Clip& page) {
    Clip& card = dialog(page, frame, "Options");
    // Both tables need at least four entries, one for each row.
    for (int row = 0; row < 4; ++row) {
        layOutSwitch(card, switches[row], firstRow + rowPitch * row);
        layOutDoor(card, doors[row], firstRow + rowPitch * row);
    }
    picture(card, "logo/plus", Rect::around({416, 608}, 312, 90));
    button(card, "resetbt", {674, 572, 208, 72}, {colour::danger, "Reset", "retry"});
    button(card, "exitbt", {898, 572, 208, 72}, {colour::navigation, "Exit", "exit"});
    closeButton(card, "closebt", frame);

    // These are added to the page after the card, not inside it. `Hidden` gets no page here, so
    // that view has nothing to draw.
    page.add("resetdata")
        .page(ConfirmView::Reset, layOutResetConfirm)
        .page(ConfirmView::Exit, layOutExitConfirm);
    page.add("credits").page(PanelView::Open, layOutCredits);
    page.add("transferr").page(PanelView::Open, layOutUpload);
}

}  // namespace mirakosu::panels
