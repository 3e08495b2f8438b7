#pragma once

#include "data/quests.h"
#include "ui/theme.h"

namespace mirakosu::battleprep {

// The views of the mark that shows how a unit's element fares against the stage's.
enum class Match : Int { Even = 1, Strong, Weak };

// The quest and its stage matter only if the mode box is sent to its quest view.
void layOutSquadSelect(ui::Clip& screen, QuestId quest, Int stage);

}  // namespace mirakosu::battleprep
