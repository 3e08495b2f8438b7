#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/scene/geometry.h"
#include "shell/screens.h"
#include "shell/state/game_state.h"

namespace mirakosu::panels {

// The first step rests until the player first sees home; the guide speaks from the next one on,
// where a replay also starts.
constexpr Int firstGuidedStep = firstTutorialStep + 1;
constexpr Int lastTutorialStep = finishedTutorial - 1;
// Arriving on the units screen at this step shows the first squad with the first unit in front.
constexpr Int firstStepOnTheUnitsScreen = 11;

// A tap step waits for a tap on the overlay. An action step lets touches through, and the control
// that it points at moves the step on.
enum class StepKind { Tap, Action };

// A spotlight rings the subject and dims the rest. The game's own big moments are left in full
// light.
enum class Lighting { Spotlight, Full };

struct TutorialStep {
    Int number;
    StepKind kind;
    Lighting lighting;
    std::optional<Screen> screen;  // none: wherever the subject is
    std::string_view subject;      // the path of what the guide speaks of
    std::string_view subjectEnd;   // and of the last of them, if they are a row
    scene::Point spot;             // where she likes to stand
    std::string_view words;
    // What must hold besides, for an action to be possible.
    bool (*possible)(const GameState&) = nullptr;
    // Names the subject, for a step whose subject changes as the player acts.
    std::string (*subjectNow)(const GameState&) = nullptr;
    // What else the words speak of, kept in sight and in the light.
    std::string_view named;
    // When the game has a moment of its own, and she steps aside.
    bool (*aside)(const GameState&) = nullptr;
};

std::span<const TutorialStep> tutorialSteps();
const TutorialStep& tutorialStep(Int number);

}  // namespace mirakosu::panels
