#pragma once

#include "platform/scene/clip.h"

namespace mirakosu {

// The view on which the fade has cleared, and the one on which the reload transition ends.
constexpr Int fadeClearView = 8;
constexpr Int reloadEndView = 59;

void layOutFade(scene::Clip& fade);
void layOutAdLoading(scene::Clip& overlay);
void layOutBlocker(scene::Clip& blocker);
void layOutReloadTransition(scene::Clip& transition);
// The message shows its text for some seconds when played from this view.
constexpr Int messageShownView = 2;
void layOutMessage(scene::Clip& message);
void layOutTouchRing(scene::Clip& ring);

}  // namespace mirakosu
