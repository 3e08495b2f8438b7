/*
 * Each service first hands its text over and then shows the result in its layer, replacing what
 * was there. The share sheet stays until it is closed, while the browser's note leaves by itself.
 */
#include "standins/handovers.h"

#include "standins/sheet.h"
#include "ui/panels.h"
#include "ui/widgets.h"

namespace mirakosu::standins {

using namespace ui;

void ClipboardShare::share(const std::string& text) {
    // The handover must hold a callable, as an empty std::function throws here. Its answer picks
    // both the icon and the sentence below.
    const bool copied = copy_(text);
    constexpr Rect post{312, 204, 656, 196};
    Clip& sheet = openSheet(layer_, {280, 150, 720, 430}, "Share");
    well(sheet, post, 20);
    picture(sheet, "logo/app-icon", {336, 242, 120, 120});
    label(sheet, "post", text, {478, 218, 470, 168}, wrapping(left(plain(24))));

    icon(sheet, copied ? "check" : "warning", {350, 440}, 44);
    label(sheet, "outcome",
          copied ? "Copied to the clipboard. Paste it wherever you like!"
                 : "The clipboard would not take this text.",
          {384, 416, 580, 48}, left(caption(22)));
    button(sheet, "done", {520, 484, 240, 70}, {.colour = colour::action, .words = "Done"})
        .onClick = [this] { layer_.clear(); };
}

void AnnouncedBrowser::open(const std::string& url) {
    const bool opened = open_(url);
    constexpr Int views = 120;
    layer_.clear();
    Clip& note = layer_.add("note");
    constexpr Rect area{330, 22, 620, 88};
    panel(note, area);
    rim(note, area, 20, colour::goldLeaf, 3);
    icon(note, opened ? "share" : "warning", {380, 66}, 54);
    label(note, "", opened ? "Opening in your browser" : "Your browser could not be opened",
          {422, 34, 508, 34}, left(plain(24)));
    label(note, "", url, {422, 68, 508, 30}, left(caption(19)));

    // The note rests until view 110, then rises 170 by view 120. Its lower edge is at y 110, so it
    // has left the screen when the script clears the layer.
    note.animate(note, Channel::Y, {{views - 10, 0}, {views, -170, Ease::In}})
        .script(views, [this] { layer_.clear(); })
        .play(1);
}

}  // namespace mirakosu::standins
