#pragma once

#include "data/cases.h"
#include "platform/scene/clip.h"

namespace mirakosu::gacha {

// The way from one capsule of the belt to the next.
constexpr double capsulePitch = 180;

// The capsule machine in the case's colours: marquee, belt, pointer and ticket counter.
void layOutMachine(scene::Clip& screen, const Case& row);

// The centre of the capsule that is nearest to the pointer.
scene::Point capsuleAtPointer(scene::Clip& screen);

// Turns the rollers and flicks the pointer as the capsules pass. A rushing belt trails streaks; on
// a creeping one, a light picks out the capsule at the pointer.
void followBelt(scene::Clip& screen, double speed);

}  // namespace mirakosu::gacha
