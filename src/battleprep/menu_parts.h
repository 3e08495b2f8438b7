#pragma once

#include <string>

#include "data/quests.h"
#include "ui/panels.h"

namespace mirakosu::battleprep {

// What the battle menus leave for their cards, below the title.
constexpr ui::Rect cardArea{20, 146, 1240, 480};

// The cell of a grid over `cardArea`, counted from 1 along the rows.
ui::Rect cardCell(Int cell, Int columns, Int rows);

// A group that slides into place, after those earlier in the order.
ui::Clip& arriving(ui::Clip& parent, Int order);

void backButton(ui::Clip& screen, const std::string& name);
void menuTitle(ui::Clip& parent, std::string_view words, ui::Colour colour);

std::string raidBackdrop(Int stage);
std::string caseBackdrop(Int gachaCase);
// The Event Quest's for a number that is no quest.
const Case& sceneOf(QuestId quest);

constexpr ui::Rect pillArea = ui::Rect::around({}, 240, 38);
// An icon, a caption and the text `name`, around the parent's origin. Returns the text.
ui::Clip& recordPill(ui::Clip& parent, const std::string& name, std::string_view words,
                     const std::string& iconName);

// A caption at the left of a well, and the text `name` at its right.
void factRow(ui::Clip& parent, const std::string& name, std::string_view words, ui::Rect area,
             ui::Colour ink);

}  // namespace mirakosu::battleprep
