#pragma once

#include "panels/tutorial_cue.h"

namespace mirakosu::panels {

void layOutTutorialStep(Clip& page, const TutorialStep& step);

// Rings the subject and points at it, with the guide standing clear of both.
void showCue(Clip& page, const TutorialStep& step, const Cue& cue);

}  // namespace mirakosu::panels
