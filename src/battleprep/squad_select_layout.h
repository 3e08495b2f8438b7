#pragma once

#include "data/quests.h"
#include "ui/theme.h"

namespace mirakosu::battleprep {

// The quest and its stage matter only if the mode box is sent to its quest view.
void layOutSquadSelect(ui::Clip& screen, QuestId quest, Int stage);

}  // namespace mirakosu::battleprep
