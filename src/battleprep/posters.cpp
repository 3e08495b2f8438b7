/*
 * Draws banners that show a cropped backdrop, shades them for words, and builds posters on them.
 * `poster` makes the banner, then picks the upright or the wide form by its shape. Both forms work
 * in coordinates from the banner's middle and add the words after the picture, figure and shade,
 * so that the words stay readable.
 */
#include "battleprep/posters.h"

#include <algorithm>

#include "battleprep/menu_parts.h"
#include "ui/decoration.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::battleprep {

using namespace ui;

namespace {

Colour shadeOf(Colour tint) {
    return tint.mixed(colour::panel.to, 0.82);
}

Clip& uprightPoster(const Banner& made, const Poster& content) {
    const Rect area = made.area;
    const Colour deep = colour::darker(content.tint, 0.8);
    const double foot = area.bottom();
    glow(made.inside, {0, foot - 300}, 210, colour::white.faded(0.55));
    stillFigure(made.inside, content.unit, {0, foot - 112}, 356);
    // After the figure, so that the shade covers its lower part, where the words go.
    shadeFoot(made, content.tint, 220);
    twinkles(made.inside, {area.x + 20, area.y + 20, area.w - 40, 240}, 5);
    label(made.inside, "", content.title, {area.x + 12, foot - 160, area.w - 24, 66},
          heading(52, colour::goldLeaf, deep));
    label(made.inside, "", content.blurb, {area.x + 12, foot - 94, area.w - 24, 28},
          outlined(19, colour::cream, deep));
    return made.inside.add().at({0, foot - 36});
}

Clip& widePoster(const Banner& made, const Poster& content) {
    const Rect area = made.area;
    const Colour deep = colour::darker(content.tint, 0.8);
    const double middle = area.right() - 80;
    // Twice, as the words reach far across.
    shadeLeft(made, content.tint);
    // Halfway along the fade one layer hides 47 percent of what is behind it, and two hide about
    // 72.
    shadeLeft(made, content.tint);
    glow(made.inside, {middle, 0}, 120, colour::white.faded(0.5));
    stillFigure(made.inside, content.unit, {middle, area.y + 200}, 212);
    label(made.inside, "", content.title, {area.x + 14, area.y + 8, area.w - 190, 50},
          left(heading(38, colour::goldLeaf, deep)));
    label(made.inside, "", content.blurb, {area.x + 16, area.y + 58, area.w - 190, 28},
          left(outlined(18, colour::cream, deep)));
    // The pill is centred on its origin, so half its width is added to keep its left edge 16
    // inside the banner.
    return made.inside.add().at({area.x + 16 + pillArea.w / 2, area.bottom() - 32});
}

}  // namespace

Banner sceneBanner(Clip& parent, const std::string& name, Rect area,
                   const std::string& backdropName) {
    const Banner made = banner(parent, name, area, colour::well);
    const Rect whole = scene::wholeScene;
    const double scale = std::max(area.w / whole.w, area.h / whole.h);
    // The skyline is the better half of a backdrop, so most of what is cropped is floor.
    const double spare = whole.h * scale - area.h;
    // The shift down is 0.3 of the spare height, so of 100 spare units 20 are lost at the top and
    // 80 at the foot.
    picture(made.inside, "backdrops/" + backdropName,
            Rect::around({0, spare * 0.3}, whole.w * scale, whole.h * scale));
    return made;
}

void shadeLeft(const Banner& banner, Colour tint) {
    const Colour deep = shadeOf(tint);
    // Reaches 4 past the edges, so that no unshaded line is left along them.
    const Rect area = banner.area.inset(-4);
    box(banner.inside, {area.x, area.y, area.w * 0.8, area.h}, 0,
        {deep.faded(0.94), deep.faded(0), Fill::Direction::Across});
}

void shadeFoot(const Banner& banner, Colour tint, double height) {
    const Colour deep = shadeOf(tint);
    const Rect area = banner.area.inset(-4);
    const double top = area.bottom() - height;
    box(banner.inside, {area.x, top, area.w, height / 2}, 0, {deep.faded(0), deep});
    // Starts one unit early, so the fade and the solid half overlap without a gap between them.
    box(banner.inside, {area.x, top + height / 2 - 1, area.w, height / 2 + 1}, 0, deep);
}

Clip& poster(Clip& parent, const Poster& content) {
    const Banner made = sceneBanner(parent, content.name, content.area, content.backdrop);
    // A banner of 388 by 480 is upright and one of 440 by 156 is wide, as a square would be.
    return content.area.h > content.area.w ? uprightPoster(made, content)
                                           : widePoster(made, content);
}

}  // namespace mirakosu::battleprep
