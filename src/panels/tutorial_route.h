#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "panels/tutorial_lessons.h"

namespace mirakosu::panels {

// Where the map of steps stands on the ground that the player is on, for the lesson due: the tap
// steps from `first` and the step of the move that leads on, at `move`.
struct Ground {
    Int first;
    Int move;
};

// The steps at which the nav bar's Units and Battle tabs lead on.
constexpr Ground unitsTab{10, 10};
constexpr Ground battleTab{14, 14};

// A way back that is on no step of the map.
struct Detour {
    std::string_view subject;  // none: nothing to tap, only to wait
    std::string_view words;
    std::string_view named = {};       // what else is kept in sight
    std::optional<scene::Point> spot;  // where the guide likes to stand, if anywhere
};

// Neither: the guide helps the player out of wherever they are.
using Way = std::variant<std::monostate, Ground, Detour>;

// The way from here to where the lesson due can be done. It counts no step that the lesson needs.
Way wayFrom(const Game& game, Lesson due, Int step);

}  // namespace mirakosu::panels
