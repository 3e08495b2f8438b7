#pragma once

#include "ui/theme.h"

namespace mirakosu::panels {

// Fills the area with rays on a colour, and stands a unit in it as large as will fit.
void showcase(ui::Clip& parent, ui::Rect area, Int unit, ui::Colour ground);

// A wide control with words at its left and a unit, cropped, at its right. Returns its inside.
ui::Clip& unitBanner(ui::Clip& parent, const std::string& name, ui::Rect area, Int unit,
                     ui::Colour ground);

}  // namespace mirakosu::panels
