/*
 * Maps a quest to the case that themes it and, for all but quests 6 and 8, gives its track.
 */
#include "data/quests.h"

#include <array>

namespace mirakosu {

const Case& themeOf(QuestId quest) {
    constexpr std::array<Int, questCount> themes{1, 2, 3, 4, 5, 11, 9, 6, 7, 10, 8, 12};
    return caseNumbered(quest == eventQuest ? 15 : themes.at(quest - 1));
}

Track trackOf(QuestId quest) {
    if (quest == 6) return sound::hauntedmusic;
    if (quest == 8) return sound::valmusic;
    return themeOf(quest).track;
}

}  // namespace mirakosu
