/*
 * Declares the function that draws the battle choice screen's posters.
 */
#pragma once

#include "ui/theme.h"

namespace mirakosu::battleprep {

void layOutBattlePick(ui::Clip& screen);

}  // namespace mirakosu::battleprep
