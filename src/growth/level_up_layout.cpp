/*
 * Builds the level-up page: the case grid with a mark for each slot, the box that describes the
 * picked unit, and the celebration of a new level. Labels whose text depends on the unit are made
 * empty and named, and the page's loop fills them by those names. The celebration is a timeline
 * that stays hidden until it is played from its first view.
 */
#include "growth/level_up_layout.h"

#include <cmath>
#include <numbers>

#include "shell/case_grid.h"
#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::growth {
namespace {

using namespace ui;

constexpr Rect showcase{32, 28, 500, 384};
constexpr Rect levelButton{282, 612, 248, 78};

void statLine(Clip& box, const std::string& name, const char* words, const char* iconName,
              Rect area) {
    well(box, area);
    icon(box, iconName, {area.x + 26, area.centre().y}, 34);
    label(box, "", words, {area.x + 48, area.y, 46, area.h}, left(caption(18)));
    // The value starts 96 in and is 110 narrower than the line, which leaves a margin of 14 on the
    // right.
    label(box, name, "", {area.x + 96, area.y, area.w - 110, area.h}, right(plain(24)));
}

void layOutPrice(Clip& box) {
    label(box, "", "Next level costs", {44, 608, 220, 30}, caption(19));
    counter(box, "reqchoco", {50, 644, 214, 42}, "chocolate");
    pressableFace(box, "levelbt", levelButton, {colour::action, "Level Up", "level-up", 30});
}

void layOutDetails(Clip& box) {
    panel(box, {20, 16, 524, 688});
    unitShowcase(box, showcase, 366);
    rarityStars(box, "stars", {452, 58}, 132);
    label(box.add("namex"), "namex", "", {40, 418, 484, 56}, heading(42));
    well(box, {32, 480, 500, 54});
    label(box, "levelx", "", {44, 480, 476, 54}, outlined(32));
    // Hidden at first; the page's loop decides on each tick whether it shows.
    tag(box, "maxed", "Top level!", {398, 490, 124, 34}, colour::action).visible = false;
    statLine(box, "hp", "HP", "heart", {32, 542, 246, 54});
    statLine(box, "attack", "ATK", "sword", {286, 542, 246, 54});
    layOutPrice(box);

    label(box, "", "Your chocolates", {780, 646, 180, 48}, right(outlined(21)));
    counter(box.add("choco"), "choco", {986, 646, 274, 48}, "chocolate-box");
}

// Stars fly out from the unit while the words leap up.
void layOutCelebration(Clip& effect) {
    constexpr Int first = celebrationView;
    constexpr Int last = 28;
    constexpr Int stars = 10;
    // Everything hangs on this clip, which is seen on views 3 to 27, so nothing is left when the
    // timeline stops on 28.
    Clip& all = effect.add().onlyOn(first, last - 1).at(showcase.centre());
    Clip& flash = glow(all, {}, 190, colour::cream);
    effect.animate(flash, Channel::Alpha, {{first, 0.9}, {first + 10, 0, Ease::Out}});
    for (Int i = 0; i < stars; ++i) {
        // Ten stars stand 36 degrees apart and end on an oval, wider than it is high. Star 1
        // travels to about 215 * 0.59 = 126 across and 165 * 0.81 = 133 along Y.
        const double angle = 2 * std::numbers::pi * static_cast<double>(i) / stars;
        Clip& star = icon(all, i % 2 == 0 ? "star" : "sparkle", {}, 42);
        effect.animate(star, Channel::X, {{first, 0}, {last, 215 * std::sin(angle), Ease::Out}})
            .animate(star, Channel::Y, {{first, 0}, {last, 165 * std::cos(angle), Ease::Out}});
    }
    Clip& words = label(all, "", "Level Up!", Rect::around({}, 360, 76), heading(60));
    // The words move from 170 to 120 by view 12, and the whole effect fades from view 20 on.
    effect.animate(words, Channel::Y, {{first, 170}, {first + 9, 120, Ease::Overshoot}})
        .animate(all, Channel::Alpha, {{last - 8, 1}, {last, 0}})
        .stopAt(last);
}

}  // namespace

void layOutLevelUp(Clip& screen) {
    backdrop(screen, "menu");
    layOutCaseGrid(screen, {"allcasesx", "prevbtf", "nextbtf"});
    label(screen, "", "Pick a unit and treat it to chocolates.", caseGridHint, caption(22));
    Clip& marks = screen.add("charlon");
    for (Int position = 1; position <= prizesPerCase; ++position) {
        const Rect slot = caseGridSlot(position);
        // View n shows the mark of slot n alone. The mark starts 12 above the slot and reaches 80
        // below it.
        chosenMark(marks, {slot.x - 14, slot.y - 12, slot.w + 28, slot.h + 92}).onlyOn(position);
    }

    layOutDetails(screen.add("lvlbox"));
    // The zone shares the face's rectangle. That works because the box is added without an offset;
    // if the box moves, the zone has to move with it.
    touchZone(screen, "levelbta", levelButton);
    button(screen, "backbtggg", {560, 634, 190, 70}, {colour::navigation, "Back", "arrow-left"});
    layOutCelebration(screen.add("leev"));
}

}  // namespace mirakosu::growth
