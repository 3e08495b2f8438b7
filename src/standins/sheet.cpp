/*
 * Swaps the layer's contents for a titled dialog; the cross holds the layer by reference, so the
 * layer must outlive it.
 */
#include "standins/sheet.h"

#include "ui/panels.h"

namespace mirakosu::standins {

ui::Clip& openSheet(ui::Clip& layer, ui::Rect area, std::string_view title) {
    layer.clear();
    ui::Clip& content = ui::dialog(layer, area, title);
    ui::closeButton(content, "close", area).onClick = [&layer] { layer.clear(); };
    return content;
}

}  // namespace mirakosu::standins
