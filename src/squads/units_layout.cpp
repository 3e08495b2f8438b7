/*
 * Builds the clips of the units screen: the squad on a stage above its five slots, the case grid,
 * the hints and the refresh flash. Pieces that change are tied to the view number of a named clip,
 * so the screen's code switches them by setting views under the names given here.
 */
#include "squads/units_layout.h"

#include "shell/case_grid.h"
#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::squads {
namespace {

using namespace ui;

constexpr Rect stageArea{32, 112, 500, 336};
constexpr Rect slotsWell{32, 456, 500, 152};

// Over the edge of the stage, above the first slot, from its middle.
constexpr Rect leaderTag{-40, -80, 80, 26};

// Runs from x = 41 for the first to 41 + 99.5 * 4 = 439 for the fifth, whose right edge, 523,
// stays inside the well's 532.
Rect squadSlot(Int position) {
    return {41 + 99.5 * static_cast<double>(position - 1), 478, 84, 84};
}

// Each stands above their slot; the second and the fourth a step back.
Point feetOf(Int position) {
    // The third stands at the middle, 282, and the others 90 apart, from 102 to 462.
    const double x = stageArea.centre().x + 90 * static_cast<double>(position - 3);
    return {x, position % 2 == 0 ? 322.0 : 432.0};
}

void layOutSquadNumber(Clip& screen) {
    Clip& number = screen.add("squadselect");
    Clip& title = label(number, "", "", {130, 28, 304, 50}, heading(38));
    number.onView([&title](Int squad) { title.setText(scene::numbered("Squad ", squad)); });
    // Pip centres run from 222 to 342, so the row is centred on 282 like the title. The gold pip
    // covers the dark one only on its own squad's view.
    for (Int squad = 1; squad <= squadCount; ++squad) {
        const Rect pip = Rect::around({198 + 24 * static_cast<double>(squad), 90}, 14, 14);
        box(number, pip, 7, colour::well);
        box(number, pip, 7, colour::goldLeaf).onlyOn(squad);
    }
    button(screen, "prevsquadbt", {34, 30, 76, 70}, {.icon = "chevron-left"});
    button(screen, "nextsquadbt", {454, 30, 76, 70}, {.icon = "chevron-right"});
}

void layOutSquad(Clip& screen) {
    Clip& stage = masked(screen, stageArea, 14);
    picture(stage, "backdrops/title", scene::wholeScene.moved(-358, -270));
    rim(screen, stageArea, 14, colour::ink, 3);
    well(screen, slotsWell);

    // The two at the back go in first, so that the front three overlap them.
    for (const Int position : {2, 4, 1, 5, 3}) {
        Clip& member = figure(stage, "", feetOf(position), 196);
        // The slot passes its view on, so setting a unit there changes the figure on the stage
        // too.
        Clip& slot = portraitSlot(screen, scene::numbered("s", position), squadSlot(position))
                         .onView([&member](Int unit) { member.show(unit); });
        // Part of the leader's slot, so that whatever marks the slot shows the tag with it.
        if (position == 1) tag(slot, "", "Leader", leaderTag, colour::pink);
    }
}

void layOutChoice(Clip& screen) {
    Clip& selected = screen.add("selected");
    for (Int position = 1; position <= squadSize; ++position) {
        const Rect slot = squadSlot(position);
        // The extra 45 of height is 8 above the slot and 37 below it.
        chosenMark(selected, {slot.x - 7, slot.y - 8, slot.w + 14, slot.h + 45}).onlyOn(position);
    }
    label(selected, "", "Tap a squad slot, then the unit to put in it.", caseGridHint, caption(22))
        .onlyOn(noSlotChosenView);
    label(selected, "", "Now tap the unit that should join the squad!", caseGridHint,
          plain(23, colour::gold))
        .onlyOn(1, squadSize);
    selected.show(noSlotChosenView);
}

// A flash over the squad and the grid as they change.
void layOutRefresh(Clip& screen) {
    constexpr Int lastView = 9;
    Clip& updating = screen.add("updating");
    // Seen on views 2 to 8 while it fades from 0.35; at 9 it is gone and the clip stops until it
    // is played again.
    Clip& flash = updating.add().onlyOn(refreshFlashView, lastView - 1);
    box(flash, slotsWell, 14, colour::rim);
    box(flash, caseGridWell, 14, colour::rim);
    updating.animate(flash, Channel::Alpha, {{refreshFlashView, 0.35}, {lastView, 0, Ease::Out}})
        .stopAt(lastView);
}

}  // namespace

void layOutUnits(Clip& screen) {
    backdrop(screen, "menu");
    panel(screen, {20, 16, 524, 606});
    layOutSquadNumber(screen);
    layOutSquad(screen);

    layOutCaseGrid(screen, {"allcases", "prevbt", "nextbt"});
    for (Int position = 1; position <= prizesPerCase; ++position) {
        const Rect slot = caseGridSlot(position);
        tag(screen, scene::numbered("insquad", position), "In squad",
            {slot.right() - 78, slot.y - 12, 90, 27}, colour::darker(colour::gain, 0.15));
    }
    layOutChoice(screen);
    // Added last, to lie over the slots and the grid.
    layOutRefresh(screen);
}

}  // namespace mirakosu::squads
