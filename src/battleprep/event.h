#pragma once

#include "shell/game.h"

namespace mirakosu::battleprep {

void enterEventPage(Game& game);
void enterEventIntro(Game& game);

// Goes to the five stages of the Event Quest.
void openEventQuest(Game& game);

}  // namespace mirakosu::battleprep
