/*
 * Builds the credits dialog, with a masked scene of characters on the left and the list of
 * credited works on the right. The list comes from a constant table, and each entry becomes one
 * row with an icon, the work, its makers and its licence. Positions are given in the page's
 * coordinates, so moving the frame means moving them as well.
 */
#include "panels/credits_layout.h"

#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::panels {
namespace {

using namespace ui;

constexpr Rect frame{110, 60, 1060, 630};

// Holds plain pointers to string literals, which lets the table be a compile-time constant.
struct Credit {
    const char* icon;
    const char* work;
    const char* licence;
    const char* makers;
};

// The short form of CREDITS.md.
constexpr Credit credits[] = {
    {"book", "Lettering: M PLUS 2", "SIL Open Font License 1.1", "The M+ FONTS Project Authors"},
    {"music", "Instruments: MuseScore General", "MIT, parts public domain or CC0",
     "S. Christian Collins, Frank Wen, Michael Cowgill, Ethan Winer, Michael Schorsch and others"},
    {"voice", "Announcer: CMU ARCTIC SLT", "Carnegie Mellon licences, BSD 3-clause",
     "Carnegie Mellon University, Alan W Black, Kevin Lenzo, and the Nagoya and Tokyo Institutes "
     "of Technology"},
};

void layOutCurtainCall(Clip& card) {
    constexpr Rect window{134, 112, 370, 554};
    Clip& inside = masked(card, window, 16);
    // The backdrop is 985 wide and the window 370; the mask cuts off the rest.
    picture(inside, "backdrops/title", Rect::around(window.centre(), 985, 554));
    picture(inside, "logo/plus", Rect::around({319, 190}, 340, 98));
    stillFigure(inside, 37, {222, 560}, 240);
    stillFigure(inside, 89, {416, 560}, 240);
    // The middle figure is added last and stands 46 lower, in front of the other two.
    stillFigure(inside, 68, {319, 606}, 260);
    twinkles(inside, window.inset(20), 6);
    label(inside, "", "Thank you for playing!", {144, 612, 350, 44}, heading(28));
    // The rim goes on the card and not inside the mask, which would cut it.
    rim(card, window, 16, colour::ink, 3);
}

}  // namespace

void layOutCredits(Clip& page) {
    Clip& card = dialog(page, frame, "Credits");
    layOutCurtainCall(card);
    label(card, "",
          "Mirakosu's pictures, music and words are its own. It is lettered, played and spoken "
          "with these works:",
          {526, 112, 620, 68}, left(wrapping(plain(22))));
    // Rows of 134 in steps of 144 start at 190, 334 and 478, so three end at 612, just above the
    // closing line at 626. A fourth would run into it.
    double y = 190;
    for (const Credit& credit : credits) {
        well(card, {524, y, 622, 134});
        icon(card, credit.icon, {574, y + 67}, 64);
        label(card, "", credit.work, {622, y + 8, 510, 36}, left(plain(24, colour::gold)));
        label(card, "", credit.makers, {622, y + 44, 510, 52},
              left(wrapping(caption(18, colour::white))));
        label(card, "", credit.licence, {622, y + 96, 510, 28}, left(caption(17)));
        y += 144;
    }
    label(card, "", "The full notices are in CREDITS.md, which comes with the game.",
          {526, 626, 620, 40}, left(caption()));
    closeButton(card, "closebt", frame);
}

}  // namespace mirakosu::panels
