/*
 * Declares one layout function for each of five prompts; each is handed the page to work on.
 */
#pragma once

#include "platform/scene/clip.h"

namespace mirakosu::panels {

void layOutRatePrompt(scene::Clip& page);
void layOutRateThanks(scene::Clip& page);
void layOutTicketNotice(scene::Clip& page);
void layOutResetConfirm(scene::Clip& page);
void layOutExitConfirm(scene::Clip& page);

}  // namespace mirakosu::panels
