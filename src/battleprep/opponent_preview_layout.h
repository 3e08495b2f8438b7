#pragma once

#include "data/quests.h"
#include "ui/theme.h"

namespace mirakosu::battleprep {

// The arena, with the boss box and the mode box in it.
void layOutOpponents(ui::Clip& screen, QuestId quest, Int stage);

}  // namespace mirakosu::battleprep
