/*
 * Declares the builders that draw the quest list and one quest's stages into a screen clip.
 */
#pragma once

#include "data/quests.h"
#include "ui/theme.h"

namespace mirakosu::battleprep {

void layOutQuestList(ui::Clip& screen);
void layOutQuestStages(ui::Clip& screen, QuestId quest);

}  // namespace mirakosu::battleprep
