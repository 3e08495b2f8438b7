#pragma once

#include "platform/scene/clip.h"

namespace mirakosu::gacha {

enum class BarView : Int { ByHand = 1, Skipping, Finished };

// The views of a small card after its first, on which it lies face down.
constexpr Int cardTurning = 2;
constexpr Int cardFaceUp = 14;

// Twenty cards face down, with the intro playing from its start.
void layOutMegaPull(scene::Clip& screen);

}  // namespace mirakosu::gacha
