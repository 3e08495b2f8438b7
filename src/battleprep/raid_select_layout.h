/*
 * Declares the builder of the raid stage menu, which leaves the levels blank.
 */
#pragma once

#include "ui/theme.h"

namespace mirakosu::battleprep {

void layOutRaidSelect(ui::Clip& screen);

}  // namespace mirakosu::battleprep
