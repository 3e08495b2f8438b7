/*
 * Builds the restore dialog: a figure and a speech box at the left, the number display and the
 * keypad at the right, and a result sheet over the whole scene. Touch zones and the faces drawn
 * for them are separate clips, the zones on the card and the faces under "keypad", and the
 * handlers in restore.cpp find both by name. Most changes of look are made by switching the view
 * of a clip whose children are each tied to certain views. Texts left empty here are filled in by
 * those handlers.
 */
#include "panels/restore_layout.h"

#include "panels/showcase.h"
#include "shell/stage.h"
#include "shell/state/flags.h"
#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/widgets.h"

namespace mirakosu::panels {
namespace {

using namespace ui;

constexpr Rect frame{170, 60, 940, 630};
constexpr Rect display{620, 112, 466, 108};
constexpr Rect speech{194, 506, 404, 160};

// The keys stand as on a telephone, with delete after the 0.
constexpr Rect keyArea(Int place) {
    // Places run from 0, left to right and then down. Place 10 is row 3, column 1, which gives x
    // 779 and y 498. Three keys of 148 at steps of 159 span 466, the width of the display above.
    const Int row = place / 3;
    return {620 + 159 * static_cast<double>(place % 3), 234 + 88 * static_cast<double>(row), 148,
            78};
}

void layOutKey(Clip& card, Clip& looks, const std::string& key, const std::string& lookName,
               Rect area, const ButtonStyle& style) {
    // Both faces exist from the start, and the view of this clip picks one of them.
    Clip& look = looks.add(lookName);
    ButtonStyle lit = style;
    lit.colour = colour::action;
    buttonFace(look, area, style).onlyOn(KeyView::Up);
    // The pressed face is drawn 3 lower to look sunk, but the touch zone below keeps the unmoved
    // area.
    buttonFace(look, area.moved(0, 3), lit).onlyOn(KeyView::Pressed);
    touchZone(card, key, area);
}

void layOutRestoreKey(Clip& card, Clip& looks) {
    constexpr Rect area{620, 588, 466, 78};
    // This face belongs to the keypad itself and stays in place; the ready face has the same area
    // and is shown only for a complete number.
    buttonFace(looks, area, {colour::disabled, "Key in all nine digits", "", 26});
    Clip& ready = looks.add("restorebt");
    buttonFace(ready, area, {colour::gain, "Restore", "download"});
    // showEntry sets this view on each tick, together with the visibility of the touch zone.
    ready.onView([&ready](Int view) { ready.visible = Flag{view} == Flag::On; });
    touchZone(card, "restorebt", area).onHold = [&ready](bool held) { ready.y = held ? 3 : 0; };
}

void layOutKeypad(Clip& card) {
    Clip& looks = card.add("keypad");
    for (Int digit = 0; digit <= 9; ++digit) {
        // The digits 1 to 9 take places 0 to 8, and 0 takes place 10, the middle of the last row.
        // So 7 stands at place 6, the start of the third row.
        layOutKey(card, looks, scene::numbered("numbt", digit), scene::numbered("num", digit),
                  keyArea(digit == 0 ? 10 : digit - 1),
                  {.words = std::to_string(digit), .textSize = 40});
    }
    layOutKey(card, looks, "delbt", "del", keyArea(11),
              {.colour = colour::danger, .icon = "erase"});
    // Place 9 has no key, so a faint lock fills the gap and gets no touch zone.
    icon(looks, "lock", keyArea(9).centre(), 48).alpha = 0.6;
    layOutRestoreKey(card, looks);
}

// The view of `pips` is one more than the number of them that are lit.
void layOutDisplay(Clip& card) {
    well(card, display);
    label(card, "numx", "", {display.x + 16, display.y + 6, display.w - 32, 74}, heading(54));
    Clip& pips = card.add("pips");
    for (Int digit = 0; digit < accountDigits; ++digit) {
        // Each group of three is set 10 further right, as the commas divide the number. The fourth
        // pip, digit 3, starts at 676 + 114 + 10 = 800.
        const Int group = digit / 3;
        const Rect pip{676 + static_cast<double>(38 * digit + 10 * group), 198, 30, 8};
        box(pips, pip, 4, colour::rim.faded(0.4));
        // A gold pip lies on the dim one and stays lit from its own view up to the last. The third
        // pip, digit 2, lights from view 4, which is three digits entered.
        box(pips, pip, 4, colour::gold).onlyOn(digit + 2, accountDigits + 1);
    }
}

struct Trouble {
    ReplyTrouble trouble;
    const char* icon;
    const char* words;
};

// Each row is tied to its own value of ReplyTrouble, so the order of the rows does not matter. A
// new value needs a row here, or the notice appears without words.
constexpr Trouble troubles[] = {
    {ReplyTrouble::NoReply, "warning",
     "The server could not be reached, or its answer was unreadable. Nothing has changed. Please "
     "try again."},
    {ReplyTrouble::TooManyTries, "clock",
     "Too many tries from your network. Nothing has changed. Wait a few minutes, then try "
     "again."},
    {ReplyTrouble::ServerTrouble, "warning",
     "The server is having trouble and could not answer. Nothing has changed. Try again in a "
     "little while."},
};

void layOutSpeech(Clip& card) {
    box(card, speech, 18, colour::cream);
    label(card, "",
          "Key in the number that your other device showed under Options, Transfer Save. That save "
          "will replace the one here.",
          speech.inset(20, 8), left(wrapping(caption(22, colour::ink))));

    // Takes the same area as the speech box, so the notice stands in place of the instructions
    // while it is shown.
    Clip& notice =
        card.add("noreply", scene::Box{speech, 18, Colour::rgb(0xffe0e4), colour::danger, 4});
    Clip& why = notice.add("trouble");
    for (const auto& [trouble, iconName, words] : troubles) {
        Clip& view = why.add().onlyOn(trouble);
        icon(view, iconName, {speech.x + 48, speech.centre().y}, 60);
        label(view, "", words, {speech.x + 90, speech.y + 8, speech.w - 104, speech.h - 16},
              left(wrapping(caption(21, colour::ink))));
    }
    // Hidden until takeReply finds no usable answer; the next request hides it again.
    notice.visible = false;
}

// The whole screen is one control here, so the shade is not a scrim.
void layOutResult(Clip& page) {
    constexpr Rect area{320, 170, 640, 380};
    box(page, scene::wholeScene, 0, colour::well.faded(0.66));
    panel(page, area, 26);
    rays(masked(page, area.inset(6), 20), {640, 262}, 300, colour::rim.faded(0.4));
    // showResult writes the heading, while the picture and the words below come from the view of
    // "dataxx".
    label(page, "datax", "", {344, 336, 592, 64}, heading(44));

    Clip& outcome = page.add("dataxx");
    // Each call adds one child that is shown for its own outcome alone.
    const auto addOutcome = [&outcome](OutcomeView view, const char* iconName, const char* words) {
        Clip& look = outcome.add().onlyOn(view);
        icon(look, iconName, {640, 262}, 128);
        label(look, "", words, {360, 404, 560, 72}, wrapping(plain(23)));
    };
    addOutcome(OutcomeView::Success, "check", "Welcome back! Your squad has missed you.");
    addOutcome(OutcomeView::Failure, "warning",
               "No save has that number. Check the digits: after five misses the game closes.");
    pulse(label(page, "", "Tap to continue", {440, 488, 400, 36}, caption(22, colour::gold)), 0.65);
}

}  // namespace

void layOutRestore(Clip& page) {
    Clip& card = dialog(page, frame, "Restore Save");
    showcase(card, {194, 112, 404, 380}, 6, colour::secondary);
    layOutSpeech(card);
    layOutDisplay(card);
    layOutKeypad(card);
    closeButton(card, "closebt", frame);
    // Added to the page and not to the card, with its contents laid out for the Open view.
    page.add("resultx").page(PanelView::Open, layOutResult);
}

}  // namespace mirakosu::panels
