#pragma once

#include <string>
#include "data/quests.h"
#include "ui/theme.h"

namespace mirakosu::battleprep {

// The arena, with the boss box and the mode box in it.
void layOutOpponents(ui::Clip& screen, QuestId quest, Int stage);

enum class Stat { Hp, Attack };

ui::Colour colourOf(Stat stat);

// A stat stands at the same height on the squad's card and on the boss's, to be read across.
void statRow(ui::Clip& parent, const std::string& name, Stat stat, ui::Rect within,
             std::string_view words = {});

}  // namespace mirakosu::battleprep
