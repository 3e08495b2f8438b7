/*
 * Holds the event's gacha case number and declares its two layouts.
 */
#pragma once

#include "ui/theme.h"

namespace mirakosu::battleprep {

constexpr Int eventCase = 18;

void layOutEventPage(ui::Clip& screen);
void layOutEventIntro(ui::Clip& screen);

}  // namespace mirakosu::battleprep
