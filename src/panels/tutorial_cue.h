#pragma once

#include <functional>

#include "panels/tutorial_steps.h"
#include "shell/game.h"

namespace mirakosu::panels {

// What the guide says at this moment, and what she shows.
struct Cue {
    std::string_view words;
    scene::Rect subject;   // empty if there is nothing to show
    bool strayed = false;  // the step cannot be taken just now
    // Whether something in the area would hide a control other than the subject.
    std::function<bool(scene::Rect)> hidesOtherControl = [](scene::Rect) { return false; };
};

// The step's own cue or, for a player who has strayed from it, the way to go on.
Cue cueFor(Game& game, const TutorialStep& step);

}  // namespace mirakosu::panels
