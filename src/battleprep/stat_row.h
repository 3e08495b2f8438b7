#pragma once

#include <string>

#include "ui/theme.h"

namespace mirakosu::battleprep {

enum class Stat { Hp, Attack };

ui::Colour colourOf(Stat stat);
const char* iconOf(Stat stat);

// A stat stands at the same height on the squad's card and on the boss's, to be read across.
void statRow(ui::Clip& parent, const std::string& name, Stat stat, ui::Rect within,
             std::string_view words = {});

}  // namespace mirakosu::battleprep
