#pragma once

#include "data/cases.h"
#include "platform/scene/clip.h"

namespace mirakosu::gacha {

// The way from one capsule of the belt to the next.
constexpr double capsulePitch = 180;

// The capsule machine in the case's colours: marquee, belt, pointer and ticket counter.
void layOutMachine(scene::Clip& screen, const Case& row);

// Turns the rollers and flicks the pointer as the capsules pass.
void followBelt(scene::Clip& screen);

}  // namespace mirakosu::gacha
