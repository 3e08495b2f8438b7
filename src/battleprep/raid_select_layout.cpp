/*
 * Builds the raid stage menu: backdrop, title, back button and one banner for each stage. The
 * level label is left empty, and the code that enters the screen fills it, picks the guardian's
 * view and sets the release handler. It finds these clips by their stage-numbered names, so both
 * sides must agree on them.
 */
#include "battleprep/raid_select_layout.h"

#include "battleprep/menu_parts.h"
#include "battleprep/posters.h"
#include "data/element_match.h"
#include "data/raid_stages.h"
#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::battleprep {
namespace {

using namespace ui;

// Says which element counts double against the one given, if any does.
void layOutWeakness(Clip& parent, Element element, Rect area) {
    well(parent, area, area.h / 2);
    for (Int code = 1; code <= elementCount; ++code) {
        // The first element code with a multiplier above 1 wins and the function returns, so at
        // most one icon is drawn. If no code passes, the loop runs out and the "No weakness" label
        // is used.
        if (elementMultiplier(Element{code}, element) <= 1) continue;
        // For the area {-182, 66, 132, 32} the right edge is -50, so the icon is centred at x =
        // -50 - 19.2 = -69.2 and y = 82.
        const Point end{area.right() - area.h * 0.6, area.centre().y};
        label(parent, "", "Weak to", {area.x + 10, area.y, area.w - area.h - 14, area.h},
              caption(17));
        elementIcon(parent, "", end, area.h * 1.05).show(code);
        return;
    }
    label(parent, "", "No weakness", area.inset(8, 0), caption(17));
}

void layOutStage(Clip& parent, Int stage) {
    // The stage number doubles as an element code, so stages must keep the numbering of the
    // elements. The random stage takes the navigation colour instead of an element's.
    const Colour tint = stage == randomRaidStage ? colour::navigation : colour::of(Element{stage});
    const Banner made = sceneBanner(parent, scene::numbered("stagebt", stage),
                                    cardCell(stage, 3, 2), raidBackdrop(stage));
    Clip& inside = made.inside;
    shadeLeft(made, tint);
    glow(inside, {104, 0}, 130, colour::white.faded(0.45));
    figure(inside, "guardian", {104, 128}, 244)["char"].show(1);

    elementIcon(inside, "", {-152, -70}, 60).show(stage);
    label(inside, "", raidStageName(stage), {-182, -38, 176, 52},
          left(heading(40, colour::white, colour::darker(tint, 0.8))));
    constexpr Rect levelPlate{-182, 18, 164, 40};
    inside.add("", scene::Box{levelPlate, 20, colour::well, colour::goldLeaf, 2.5});
    label(inside, scene::numbered("stage", stage) + "x", "", levelPlate.inset(12, 0),
          plain(23, colour::gold));
    layOutWeakness(inside, Element{stage}, {-182, 66, 132, 32});
}

}  // namespace

void layOutRaidSelect(Clip& screen) {
    backdrop(screen, "menu");
    menuTitle(screen, "Raid Stages", colour::danger);
    backButton(screen, "backbtab");
    for (Int stage = 1; stage <= raidStageCount; ++stage)
        layOutStage(arriving(screen, stage), stage);
}

}  // namespace mirakosu::battleprep
