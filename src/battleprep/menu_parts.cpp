/*
 * Gives the battle menus their shared grid, entrance, title, Back button, backdrop names and
 * caption rows. A text made with a name starts empty, for the screen's own code to fill.
 */
#include "battleprep/menu_parts.h"

#include "ui/panels.h"
#include "ui/widgets.h"

namespace mirakosu::battleprep {

using namespace ui;

// Each pitch includes one gap, and adding a gap to the area lets the last card end at its edge.
// For cell 6 of 4 columns and 3 rows the pitches are 313 and 164, the column and row are both 1,
// and the card is 301 by 152 at (333, 310).
Rect cardCell(Int cell, Int columns, Int rows) {
    constexpr double gap = 12;
    const double across = (cardArea.w + gap) / static_cast<double>(columns);
    const double down = (cardArea.h + gap) / static_cast<double>(rows);
    const Int column = (cell - 1) % columns;
    const Int row = (cell - 1) / columns;
    return {cardArea.x + across * static_cast<double>(column),
            cardArea.y + down * static_cast<double>(row), across - gap, down - gap};
}

// The group starts 22 lower and takes 7 frames to settle, so order 1 moves from frame 1 to 8 and
// order 3 from 3 to 10.
Clip& arriving(Clip& parent, Int order) {
    const Int settled = order + 7;
    Clip& group = parent.add();
    group.animate(group, Channel::Y, {{order, 22}, {settled, 0, Ease::Overshoot}})
        .stopAt(settled)
        .play(1);
    return group;
}

void backButton(Clip& screen, const std::string& name) {
    button(screen, name, {126, 71, 156, 64}, {colour::navigation, "Back", "arrow-left", 26});
}

void menuTitle(Clip& parent, std::string_view words, Colour colour) {
    titlePlate(parent, "", words, Rect::around({640, 103}, 560, 60), colour);
}

std::string raidBackdrop(Int stage) {
    return scene::numbered("raid-", stage);
}

std::string caseBackdrop(Int gachaCase) {
    return scene::numbered("case-", gachaCase);
}

const Case& sceneOf(QuestId quest) {
    return themeOf(quest >= 1 && quest <= questCount ? quest : eventQuest);
}

Clip& recordPill(Clip& parent, const std::string& name, std::string_view words,
                 const std::string& iconName) {
    well(parent, pillArea, pillArea.h / 2);
    icon(parent, iconName, {pillArea.x + 22, 0}, 34);
    // This box runs from -74 to 110 and the value's from 48 to 106, so a caption beside a value
    // has to be short.
    label(parent, "", words, {pillArea.x + 46, pillArea.y, 184, pillArea.h}, left(caption(17)));
    return label(parent, name, "", {pillArea.right() - 72, pillArea.y, 58, pillArea.h},
                 right(plain(23, colour::gold)));
}

void factRow(Clip& parent, const std::string& name, std::string_view words, Rect area, Colour ink) {
    well(parent, area, area.h / 2);
    label(parent, "", words, area.inset(16, 0), left(caption(18)));
    label(parent, name, "", area.inset(16, 0), right(plain(area.h * 0.62, ink)));
}

}  // namespace mirakosu::battleprep
