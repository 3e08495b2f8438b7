/*
 * Draws one row for health or attack: a well, an icon, optional words and an empty label whose
 * name lets other code fill in the value. The stat decides the icon, the colour and the height,
 * while the given rectangle supplies only the x position and the width.
 */
#include "battleprep/stat_row.h"

#include "ui/panels.h"
#include "ui/widgets.h"

namespace mirakosu::battleprep {

using namespace ui;

const char* iconOf(Stat stat) {
    return stat == Stat::Hp ? "heart" : "sword";
}

Colour colourOf(Stat stat) {
    return Colour::rgb(stat == Stat::Hp ? 0x9cf5b0 : 0xffc79a);
}

void statRow(Clip& parent, const std::string& name, Stat stat, Rect within,
             std::string_view words) {
    const Rect row{within.x + 14, stat == Stat::Hp ? 236.0 : 304.0, within.w - 28, 60};
    const TextStyle style = left(plain(27, colourOf(stat)));
    well(parent, row);
    icon(parent, iconOf(stat), {row.x + 30, row.centre().y}, 42);
    // The words start at 58 and are 54 wide, so the value follows at 112. Without words it moves
    // up to 58.
    const double indent = words.empty() ? 58 : 112;
    if (!words.empty()) label(parent, "", words, {row.x + 58, row.y, 54, row.h}, style);
    label(parent, name, "", {row.x + indent, row.y, row.w - indent - 8, row.h}, style);
}

}  // namespace mirakosu::battleprep
