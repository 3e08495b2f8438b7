/*
 * Builds a case's promotion as one clip whose views drive everything on it: the entrances, the
 * countdown and its bar. Parts are added from back to front, from the scenery through the leading
 * figures and headline to the line-up and countdown. The clip is returned without being played, so
 * the caller can add its own script before starting it.
 */
#include "standins/promotion_layout.h"

#include "platform/scene/scene.h"
#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::standins {
namespace {

using namespace ui;

struct Lead {
    Int prize;
    Point feet;
    double size;
    Int entrance;  // the view on which it sets out
};

// The case's three rarest. The rarest has the widest wings, so it stands behind and above.
constexpr Lead leads[] = {
    {10, {905, 490}, 440, 4},
    {8, {700, 546}, 310, 10},
    {9, {1112, 546}, 310, 15},
};

// A group that glides in from the side, starting on a view of the ad.
Clip& entering(Clip& ad, Int view, double fromX) {
    // The group itself moves, so its children are placed at their final coordinates. A lead that
    // sets out on view 4 from 260 is opaque by view 10 and in place by view 18.
    Clip& group = ad.add();
    ad.animate(group, Channel::X, {{view, fromX}, {view + 14, 0, Ease::Out}})
        .animate(group, Channel::Alpha, {{view, 0}, {view + 6, 1}});
    return group;
}

void addScenery(Clip& ad, const Case& promoted) {
    const Colour tint = Colour::rgb(promoted.colour);
    const Colour shade = colour::darker(tint, 0.8);
    // Being solid, the ground keeps touches from what lies under the ad.
    box(ad, scene::wholeScene, 0, shade).solid = true;
    backdrop(ad, scene::numbered("case-", promoted.number));
    // The shade is densest at the left edge and fades out towards x 760, so the headline reads
    // well over the backdrop.
    box(ad, {0, 0, 760, 720}, 0, {shade.faded(0.92), shade.faded(0), Fill::Direction::Across});
    rays(ad, {905, 300}, 520, colour::white.faded(0.5));
    glow(ad, {905, 320}, 330, colour::lighter(tint, 0.5).faded(0.8));
    twinkles(ad, {560, 70, 700, 440}, 16);
}

void addHeadline(Clip& words, const Case& promoted) {
    picture(words, "logo/plus", {28, 20, 260, 75});
    bob(picture(words, scene::numbered("emblems/case-", promoted.number), {44, 138, 120, 120}), 4);
    tag(words, "", "Now in the Gacha!", {180, 176, 270, 46}, colour::pink);
    label(words, "title", promoted.title, {48, 268, 490, 180}, wrapping(left(heading(68))));
    label(words, "", "Ten units. Can you collect them all?", {48, 456, 490, 44},
          left(outlined(24)));
}

void addLineUp(Clip& ad, const Case& promoted) {
    panel(ad, {20, 560, 1240, 142});
    for (Int prize = 1; prize <= prizesPerCase; ++prize) {
        // Centres are 121 apart: prize 1 stands at x 96 and prize 10 at x 1185, both within the
        // panel.
        const Point centre{-25 + 121.0 * static_cast<double>(prize), 634};
        // The portraits follow one another three views apart, prize 1 from view 15 and prize 10
        // from view 42.
        framedPortrait(entering(ad, 12 + 3 * prize, 30), "", Rect::around(centre, 96, 96))
            .show(unitOfPrize(promoted.number, prize));
    }
}

void addCountdown(Clip& ad, Int views) {
    constexpr Rect area{1020, 20, 240, 72};
    panel(ad, area);
    tag(ad, "", "Ad", {area.x + 14, area.y + 12, 52, 30}, colour::action);
    Clip& words = label(ad, "countdown", "", {area.x + 72, area.y + 10, 154, 34}, plain(21));
    Clip& progress = bar(ad, "", {area.x + 18, area.y + 50, area.w - 36, 9}, colour::gain);
    ad.onView([&words, &progress, views](Int view) {
        // The division rounds down and 1 is added, so the count never shows 0 during the ad. Over
        // five seconds of views, the first reads 5 and the last reads 1.
        words.setText("Reward in " + std::to_string((views - view) / scene::ticksPerSecond + 1));
        fillBar(progress, view, views);
    });
}

}  // namespace

Clip& layOutPromotion(Clip& parent, const Case& promoted, Int views) {
    Clip& ad = parent.add("promotion");
    addScenery(ad, promoted);
    // The leads are added in table order, so the first one lies behind the other two.
    for (const Lead& lead : leads) {
        figure(entering(ad, lead.entrance, 260), "", lead.feet, lead.size)
            .show(unitOfPrize(promoted.number, lead.prize));
    }
    addHeadline(entering(ad, 1, -160), promoted);
    addLineUp(ad, promoted);
    addCountdown(ad, views);
    return ad;
}

}  // namespace mirakosu::standins
