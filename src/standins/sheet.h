#pragma once

#include <string_view>

#include "ui/theme.h"

namespace mirakosu::standins {

// Opens a dialog in place of whatever the layer showed, until its cross is tapped. Returns its
// content.
ui::Clip& openSheet(ui::Clip& layer, ui::Rect area, std::string_view title);

}  // namespace mirakosu::standins
