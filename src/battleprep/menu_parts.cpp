#include "battleprep/menu_parts.h"

#include <algorithm>
#include "data/element_match.h"
#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::battleprep {

using namespace ui;

namespace {

constexpr Rect pillArea = Rect::around({}, 240, 38);

Colour shadeOf(Colour tint) {
    return tint.mixed(colour::panel.to, 0.76);
}

Clip& uprightPoster(const Banner& made, const Poster& content) {
    const Rect area = made.area;
    const Colour deep = colour::darker(content.tint, 0.8);
    const double foot = area.bottom();
    glow(made.inside, {0, foot - 300}, 210, colour::white.faded(0.55));
    stillFigure(made.inside, content.unit, {0, foot - 112}, 356);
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
    shadeLeft(made, content.tint);
    glow(made.inside, {middle, 0}, 120, colour::white.faded(0.5));
    stillFigure(made.inside, content.unit, {middle, area.y + 200}, 212);
    label(made.inside, "", content.title, {area.x + 14, area.y + 8, area.w - 190, 50},
          left(heading(38, colour::goldLeaf, deep)));
    label(made.inside, "", content.blurb, {area.x + 16, area.y + 58, area.w - 190, 28},
          left(outlined(18, colour::cream, deep)));
    return made.inside.add().at({area.x + 16 + pillArea.w / 2, area.bottom() - 32});
}

}  // namespace

Rect cardCell(Int cell, Int columns, Int rows) {
    constexpr double gap = 12;
    const double across = (cardArea.w + gap) / static_cast<double>(columns);
    const double down = (cardArea.h + gap) / static_cast<double>(rows);
    const Int column = (cell - 1) % columns;
    const Int row = (cell - 1) / columns;
    return {cardArea.x + across * static_cast<double>(column),
            cardArea.y + down * static_cast<double>(row), across - gap, down - gap};
}

Clip& arriving(Clip& parent, Int order) {
    const Int settled = order + 7;
    Clip& group = parent.add();
    group.animate(group, Channel::Y, {{order, 22}, {settled, 0, Ease::Overshoot}})
        .stopAt(settled)
        .play(1);
    return group;
}

void backButton(Clip& screen, const std::string& name) {
    button(screen, name, {126, 71, 156, 64}, {colour::navigation, "Back", "arrow-left", 26});
}

void menuTitle(Clip& parent, std::string_view words, Colour colour) {
    titlePlate(parent, "", words, Rect::around({640, 103}, 560, 60), colour);
}

std::string raidBackdrop(Int stage) {
    return scene::numbered("raid-", stage);
}

std::string caseBackdrop(Int gachaCase) {
    return scene::numbered("case-", gachaCase);
}

const Case& sceneOf(QuestId quest) {
    return themeOf(quest >= 1 && quest <= questCount ? quest : eventQuest);
}

Banner sceneBanner(Clip& parent, const std::string& name, Rect area,
                   const std::string& backdropName) {
    const Banner made = banner(parent, name, area, colour::well);
    const Rect whole = scene::wholeScene;
    const double scale = std::max(area.w / whole.w, area.h / whole.h);
    // The skyline is the better half of a backdrop, so most of what is cropped is floor.
    const double spare = whole.h * scale - area.h;
    picture(made.inside, "backdrops/" + backdropName,
            Rect::around({0, spare * 0.3}, whole.w * scale, whole.h * scale));
    return made;
}

void shadeLeft(const Banner& banner, Colour tint) {
    const Colour deep = shadeOf(tint);
    const Rect area = banner.area.inset(-4);
    box(banner.inside, {area.x, area.y, area.w * 0.72, area.h}, 0,
        {deep.faded(0.88), deep.faded(0), Fill::Direction::Across});
}

void shadeFoot(const Banner& banner, Colour tint, double height) {
    const Colour deep = shadeOf(tint);
    const Rect area = banner.area.inset(-4);
    const double top = area.bottom() - height;
    box(banner.inside, {area.x, top, area.w, height / 2}, 0, {deep.faded(0), deep});
    box(banner.inside, {area.x, top + height / 2 - 1, area.w, height / 2 + 1}, 0, deep);
}

Clip& poster(Clip& parent, const Poster& content) {
    const Banner made = sceneBanner(parent, content.name, content.area, content.backdrop);
    return content.area.h > content.area.w ? uprightPoster(made, content)
                                           : widePoster(made, content);
}

Clip& recordPill(Clip& parent, const std::string& name, std::string_view words,
                 const std::string& iconName) {
    well(parent, pillArea, pillArea.h / 2);
    icon(parent, iconName, {pillArea.x + 22, 0}, 34);
    label(parent, "", words, {pillArea.x + 46, pillArea.y, 184, pillArea.h}, left(caption(17)));
    return label(parent, name, "", {pillArea.right() - 72, pillArea.y, 58, pillArea.h},
                 right(plain(23, colour::gold)));
}

void factRow(Clip& parent, const std::string& name, std::string_view words, Rect area, Colour ink) {
    well(parent, area, area.h / 2);
    label(parent, "", words, area.inset(16, 0), left(caption(18)));
    label(parent, name, "", area.inset(16, 0), right(plain(area.h * 0.62, ink)));
}

void weakness(Clip& parent, Element element, Rect area) {
    well(parent, area, area.h / 2);
    for (Int code = 1; code <= elementCount; ++code) {
        if (elementMultiplier(Element{code}, element) <= 1) continue;
        const Point end{area.right() - area.h * 0.6, area.centre().y};
        label(parent, "", "Weak to", {area.x + 10, area.y, area.w - area.h - 14, area.h}, caption(17));
        elementIcon(parent, "", end, area.h * 1.05).show(code);
        return;
    }
    label(parent, "", "No weakness", area.inset(8, 0), caption(17));
}

}  // namespace mirakosu::battleprep
