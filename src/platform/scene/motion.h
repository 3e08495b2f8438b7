#pragma once

#include <span>

#include "platform/number.h"

namespace mirakosu::scene {

enum class Ease { Linear, In, Out, InOut, Overshoot, Jump };

// Maps progress from 0 to 1 onto the curve's own way from 0 to 1.
double eased(Ease ease, double progress);

// A value that a motion passes through, and how it gets there from the key before.
struct Key {
    Int view = 1;
    double value = 0;
    Ease ease = Ease::Linear;
};

// The value of a motion on a view. Before the first key and after the last it rests.
double valueOn(std::span<const Key> keys, Int view);

// Swings between -1 and 1, once in `period` views, starting from 0 on view 1.
double wave(Int view, double period);

}  // namespace mirakosu::scene
