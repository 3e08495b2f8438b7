#pragma once

#include <functional>
#include <optional>

#include "panels/tutorial_lessons.h"
#include "panels/tutorial_steps.h"
#include "shell/game.h"

namespace mirakosu::panels {

// What the guide says at this moment, and what she shows.
struct Cue {
    std::string_view words;
    scene::Rect subject;  // empty if there is nothing to show
    // What else her words speak of: she keeps it in sight, and the spotlight spares it.
    scene::Rect named;
    bool tap = false;      // the overlay waits for a tap
    bool strayed = false;  // the player is off the step's own ground, and may want any control
    Lighting lighting = Lighting::Full;
    std::optional<scene::Point> spot;  // where she likes to stand here, if anywhere
    bool aside = false;                // she leaves the screen to the game for a moment
    // Whether something in the area would hide a control other than the subject.
    std::function<bool(scene::Rect)> hidesOtherControl = [](scene::Rect) { return false; };
    // Whether it would hide words or figures that the player reads, other than the subject's.
    std::function<bool(scene::Rect)> hidesWords = [](scene::Rect) { return false; };
};

// The step's own cue or, for a player who has strayed from it, the way back to the lesson due.
Cue cueFor(Game& game, const TutorialStep& step, Lesson due);

}  // namespace mirakosu::panels
