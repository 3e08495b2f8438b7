/*
 * Builds the skills page: a grid of skill cards in two columns, and on the left the teacher, the
 * points and the reset button. Each card is coloured by what its skill helps. The parts that
 * change get names made of a family word and the skill's number, by which the page's code finds
 * them to set texts, fill bars and play flares.
 */
#include "growth/skills_layout.h"

#include "data/skills.h"
#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::growth {
namespace {

using namespace ui;

constexpr Int teacher = 106;

// How a skill is pictured, and whom it helps.
struct SkillLook {
    Colour colour;
    std::string art;
    std::string who;
};

SkillLook lookOf(const Skill& skill) {
    // The first two skills help all units; the rest are taken to belong to an element.
    if (skill.number == 1) return {colour::pink, "icons/heart", "All units"};
    if (skill.number == 2) return {colour::action, "icons/sword", "All units"};

    // The skill numbered firstElementSkill gets element code 1, the next one code 2 and so on, so
    // these skills must keep the order of the element codes.
    const Element element{skill.number - firstElementSkill + 1};
    return {colour::of(element), scene::numbered("elements/", number(element)),
            std::string(nameOf(element)) + " units"};
}

// A ring of light that leaves the medal when its skill rises.
void layOutFlare(Clip& flare, Colour colour) {
    constexpr Int lastView = 14;
    // The light exists on views 2 to 13 only, so the flare is invisible before it is played and
    // after it stops on 14.
    Clip& light = flare.add().onlyOn(flareView, lastView - 1);
    glow(light, {}, 64, colour::cream);
    picture(light, "effects/ring", Rect::around({}, 128, 128), colour::lighter(colour, 0.6));
    flare.animate(light, Channel::Scale, {{flareView, 0.7}, {lastView, 1.3, Ease::Out}})
        .animate(light, Channel::Alpha, {{flareView, 1}, {lastView, 0}})
        .stopAt(lastView);
}

void layOutSkill(Clip& page, const Skill& skill) {
    // Skills fill the grid row by row. Skill 4 gives column 3 % 2 = 1 and row 3 / 2 = 1, so its
    // card stands at 360 + 455 = 815 across and 76 + 138 = 214 down.
    const Int column = (skill.number - 1) % 2;
    const Int row = (skill.number - 1) / 2;
    const Rect area{360 + 455 * static_cast<double>(column), 76 + 138 * static_cast<double>(row),
                    445, 130};
    const SkillLook look = lookOf(skill);
    const auto name = [&skill](const char* family) {
        return scene::numbered(family, skill.number);
    };
    panel(page, area, 20,
          {colour::darker(look.colour, 0.62), colour::panel.to, Fill::Direction::Across});

    const Rect medal = Rect::around({area.x + 62, area.centre().y}, 92, 92);
    // A radius of 46 is half of the medal's 92, which makes it round; the rim is inset by 3, so
    // its radius drops to 43.
    page.add("",
             scene::Box{medal, 46,
                        Fill{colour::lighter(look.colour, 0.2), colour::lighter(look.colour, 0.75)},
                        colour::ink, 3});
    rim(page, medal.inset(3), 43, colour::goldLeaf, 3);
    picture(page, look.art, medal.inset(15));
    // The flare draws around its own origin, so it is moved to the medal's centre.
    layOutFlare(page.add(name("flare")).at(medal.centre()), look.colour);

    const double x = area.x + 120;
    label(page, "", skill.title, {x, area.y + 12, 226, 36}, left(outlined(26)));
    label(page, "", look.who, {x, area.y + 50, 110, 28}, left(caption(16)));
    label(page, name("boost"), "", {x + 118, area.y + 50, 108, 28}, right(plain(20, colour::gold)));
    bar(page, name("progress"), {x, area.y + 86, 226, 26}, look.colour);
    // The tally takes the same rectangle as the bar, to be read on top of it.
    label(page, name("points"), "", {x, area.y + 86, 226, 26}, outlined(19));

    const Rect raise = Rect::around({area.right() - 50, area.centre().y}, 76, 84);
    pressableFace(page, name("skillupbt"), raise, {.colour = colour::gain, .icon = "plus"})
        .touchArea = raise.centred();
}

void layOutReset(Clip& screen) {
    panel(screen, {20, 456, 328, 164});
    Clip& reset =
        button(screen, "resetspbt", {36, 470, 296, 70}, {colour::secondary, "Reset", "", 30});
    // The counter is a child of the button, so its place is relative to it. It shows the same
    // constant that the reset charges.
    counter(reset, "", {66, -21, 70, 36}, "gem").setText(skillResetGems);
    label(screen, "",
          "Returns every spent point.\nNeeds " + std::to_string(mostPointsLeftToReset) +
              " or fewer unspent points.",
          {36, 548, 296, 60}, wrapping(caption(18)));
}

}  // namespace

void layOutSkills(Clip& screen) {
    backdrop(screen, "menu");
    Clip& page = screen.add("skillz");
    titlePlate(page, "totalx", "", {20, 352, 328, 60}, colour::navigation);
    label(page, "", "One point each time you level up", {20, 418, 328, 30}, outlined(19));
    for (const Skill& skill : skills) layOutSkill(page, skill);

    twinkles(screen, {40, 110, 290, 200}, 6, colour::gold);
    figure(screen, "", {190, 352}, 280).show(teacher);
    // The reset goes on the screen and not in the skills clip.
    layOutReset(screen);
}

}  // namespace mirakosu::growth
