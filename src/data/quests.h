#pragma once

#include "data/cases.h"

namespace mirakosu {

// Quests are numbered 1 to 12, and 14 for the event.
using QuestId = Int;
constexpr QuestId questCount = 12;
constexpr QuestId eventQuest = 14;

// The case on which a quest is themed.
const Case& themeOf(QuestId quest);
Track trackOf(QuestId quest);

}  // namespace mirakosu
