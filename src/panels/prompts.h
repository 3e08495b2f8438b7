#pragma once

#include "shell/game.h"

namespace mirakosu::panels {

// The two small panels that home opens by itself.
void installRatePrompt(Game& game);
void installTicketNotice(Game& game);

}  // namespace mirakosu::panels
