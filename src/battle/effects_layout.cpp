/*
 * Builds the moving effects of a fight: hit pop-ups, burst cut-ins, blasts and light. Each effect
 * is laid out once and tied to a timeline, whose view number acts as its clock; playing that clip
 * again replays the effect. Short effects share one scheme: a Moment names the timeline and its
 * stretch of views, during() turns the view into progress, and swell() and spray() pose their
 * clips by it. Longer moves, such as those of the numbers and the bands, are keyframes set on the
 * timeline itself.
 */
#include "battle/effects_layout.h"

#include <array>
#include <cmath>
#include <numbers>

#include "battle/arena.h"
#include "ui/decoration.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::battle {
namespace {

using namespace ui;
using enum Ease;

// Pop-ups start playing at this view, so their effects and keyframes are counted from it. Change
// it in one place, or the sound start of a hit would cut into its animation.
constexpr Int struck = firstActionView;
constexpr Int popUpEnds = struck + 30;

// A stretch of a timeline's views.
struct Moment {
    // A reference, so the timeline has to outlive the handlers that during() hangs on it.
    Clip& timeline;
    Int first;
    Int length;
};

// Has a clip show only during the moment, posed by how far that has come, from 0 to 1.
template <typename Pose>
void during(const Moment& moment, Clip& clip, Pose pose) {
    moment.timeline.onView([&clip, first = moment.first, length = moment.length, pose](Int view) {
        // The stretch is half open. With first 3 and length 10 the clip shows on views 3 to 12,
        // and progress runs from 0 to 0.9, so the pose for 1 is not reached.
        clip.visible = view >= first && view < first + length;
        if (clip.visible) pose(static_cast<double>(view - first) / static_cast<double>(length));
    });
}

// Grows fast and fades late.
void swell(const Moment& moment, Clip& clip, double fromScale) {
    // Goes from `fromScale` to full size while the alpha falls from 1 towards 0; the opposite
    // easings keep the clip bright during most of its growth.
    during(moment, clip, [&clip, fromScale](double progress) {
        clip.scaled(std::lerp(fromScale, 1, scene::eased(Out, progress)));
        clip.alpha = 1 - scene::eased(In, progress);
    });
}

// White art with an edge of colour.
Clip& twoTone(Clip& parent, const std::string& art, Rect area, Colour edge, double core) {
    Clip& group = parent.add().at(area.centre());
    picture(group, art, area.centred(), edge);
    // The same art again, smaller and without a tint, lies on the coloured copy, so the colour
    // remains as an edge. A `core` nearer to 1 makes that edge thinner.
    picture(group, art, Rect::around({}, area.w * core, area.h * core));
    return group;
}

// Throws small pictures outward from the parent's origin.
void spray(const Moment& moment, Clip& parent, const std::string& art, Int count, double reach) {
    Clip& shards = parent.add();
    std::vector<Point> targets;
    for (Int i = 0; i < count; ++i) {
        // Each shard gets its own share of the circle and is shifted within it by scatter(), so
        // the spread looks uneven without leaving the directions to chance.
        const double turn =
            (static_cast<double>(i) + scatter(i, count)) / static_cast<double>(count);
        const double angle = 2 * std::numbers::pi * turn;
        const double distance = reach * (0.7 + 0.3 * scatter(i, 6));
        targets.push_back({distance * std::cos(angle), distance * std::sin(angle)});
        // One picture is added per target, in the same order; the handler below pairs them by
        // index, so nothing else may be added to `shards`.
        picture(shards, art, Rect::around({}, reach / 5, reach / 5));
    }
    during(moment, shards, [&shards, targets](double progress) {
        // Shards start at 30% of their way, already clear of the centre, and come to rest near
        // their targets as they fade.
        const double flown = 0.3 + 0.7 * scene::eased(Out, progress);
        shards.alpha = 1 - scene::eased(In, progress);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            shards.children()[i]->at({targets[i].x * flown, targets[i].y * flown});
        }
    });
}

std::string shardArt(Element element) {
    return "elements/" + std::to_string(number(element));
}

// The clip `dmg`, whose views are the three sizes of its text `dmg`.
void addNumber(Clip& popUp, Point start, Fill fill) {
    Clip& number = popUp.add("dmg").at(start);
    Clip& digits = label(number, "dmg", "", Rect::around({}, 500, 100), heading(48, fill));
    // The style is held by reference, so a new view resizes the text in place: 46 for Small, 56
    // for Large, 66 for Huge.
    number.onView([&style = std::get<scene::Text>(digits.look).style](Int size) {
        style.size = 36 + 10 * static_cast<double>(size);
    });
    // The number is hidden one view before the hit, pops in at full alpha, overshoots to 1.15 and
    // settles. It holds until view 26 and is gone at 33, where the timeline wraps to view 1 and
    // stops, ready for the next hit.
    popUp.animate(number, Channel::Scale, {{struck, 0.6}, {struck + 2, 1.15}, {struck + 5, 1}})
        .animate(number, Channel::Y, {{struck, start.y}, {struck + 12, start.y - 34, Out}})
        .animate(number, Channel::Alpha,
                 {{struck - 1, 0}, {struck, 1}, {popUpEnds - 7, 1}, {popUpEnds, 0}})
        .loopAt(popUpEnds)
        .stopAt(1);
}

void addBandContents(Clip& band, Rect area, Colour tint) {
    box(band, area, 0,
        {colour::lighter(tint, 0.1), colour::darker(tint, 0.8), Fill::Direction::Across});
    // Rays and streaks reach beyond the band, so they go into a mask; the edge lines are added to
    // the band itself and may overlap its border.
    Clip& inside = masked(band, area);
    rays(inside, {300, 0}, 300, colour::white.faded(0.6));
    picture(inside, "battle/streaks", {480, area.y, 800, area.h}).alpha = 0.16;
    for (const double y : {area.y, area.bottom()}) {
        box(band, {0, y - 5, area.w, 10}, 0, colour::ink);
        box(band, {0, y - 2.5, area.w, 5}, 0, colour::goldLeaf);
    }
}

}  // namespace

void layOutUnitHit(Clip& popUp, Clip& layer, Int position, Element element) {
    // Far enough apart for five numbers at once.
    constexpr auto numberSpots =
        std::to_array<Point>({{-120, -30}, {-50, -94}, {-40, 34}, {-10, -158}, {-110, 98}});
    const Colour tint = colour::of(element);
    // Positions start at 1. A position beyond the fifth makes at() throw.
    const Point numberSpot = numberSpots.at(position - 1);
    // The strike follows its number at a reduced distance, so hits differ in place but stay on the
    // boss: position 1, with its number at (-120, -30), strikes at (-60, 41).
    Clip& strike = layer.add().at({numberSpot.x * 0.5, 50 + numberSpot.y * 0.3});

    swell({popUp, struck, 10}, glow(strike, {}, 170, tint), 0.7);
    Clip& slash = twoTone(strike, "battle/slash", Rect::around({-20, -10}, 520, 230), tint, 0.84);
    // Even and odd positions slash in opposite directions, so neighbouring hits can be told apart.
    slash.rotation = position % 2 == 0 ? -28 : 32;
    swell({popUp, struck, 8}, slash, 0.75);
    swell({popUp, struck, 8},
          twoTone(strike, "battle/impact", Rect::around({}, 210, 210), tint, 0.62), 0.55);
    spray({popUp, struck, 13}, strike, shardArt(element), 6, 160);
    addNumber(popUp, numberSpot, {colour::white, colour::lighter(tint, 0.25)});
}

void layOutBossHit(Clip& popUp, Clip& squad) {
    swell({popUp, struck, 12}, glow(popUp, {}, 260, colour::danger), 0.8);
    swell({popUp, struck, 10},
          twoTone(popUp, "battle/claws", Rect::around({}, 330, 300), colour::danger, 0.86), 0.7);
    addNumber(popUp, {0, -130}, {colour::lighter(colour::danger, 0.65), colour::danger});
    // The pop-up's timeline also shakes the squad clip, which is back at 0 ten views after the
    // hit. A last keyframe other than 0 would leave the squad displaced.
    popUp.animate(
        squad, Channel::X,
        {{struck - 1, 0}, {struck, -26}, {struck + 3, 10}, {struck + 6, -8}, {struck + 10, 0}});
}

// Bands lie a little apart, since the auto battle can start several bursts at once.
void layOutCutIn(Clip& cutIn, Int position, Element element) {
    constexpr Rect area{0, -84, 1280, 168};
    constexpr Int gone = 24;
    // Position 1 lies at y 276 and position 5 at 356, so the bands overlap but each keeps 20 of
    // its own.
    Clip& band = cutIn.add().at({0, 256 + 20.0 * static_cast<double>(position)});
    addBandContents(band, area, colour::of(element));

    // The figure's head rises over the band's upper edge.
    Clip& figureWindow = masked(band, {0, -260, area.w, 260 + area.bottom() - 5});
    // The figure reaches down to 236, but its window ends at 79, just inside the band's lower
    // edge, so the legs are cut off there while the head stays free above.
    Clip& hero = pictureByView(figureWindow, "char", Rect::around({0, 6}, 460, 460),
                               [](Int unit) { return unitArt(unit, "figure"); });
    Clip& quote = band.add("ut");
    label(quote, "ut", "", {560, 4, 680, 68}, wrapping(left(outlined(28))));
    label(quote, "", "BURST!", {630, -74, 400, 76}, left(heading(62)));
    elementIcon(quote, "", {590, -36}, 62).show(element);

    // View 1 is the resting view, so the band stays hidden there and again from view 24 on.
    cutIn.onView([&band](Int view) { band.visible = view > 1 && view < gone; });
    // The band slides in by view 5, holds until 21 and leaves to the right by 24. The figure moves
    // within the band on its own, so it still drifts while the band stands still.
    cutIn.animate(band, Channel::X, {{2, -700}, {5, 0, Out}, {gone - 3, 0}, {gone, 1280}})
        .animate(hero, Channel::X, {{2, 120}, {7, 290, Out}, {gone, 320}});
}

// The cut-in's timeline drives clips that live in another layer, so the blast keeps time with the
// band. The impact ends five views before the ring, rays and shards.
void addBlast(Clip& cutIn, Clip& layer, Int firstView, Element element) {
    const Colour tint = colour::of(element);
    const Moment moment{cutIn, firstView, 14};
    swell(moment, rays(layer, {}, 300, colour::lighter(tint, 0.4)), 0.6);
    swell(moment, picture(layer, "effects/ring", Rect::around({}, 520, 520), tint), 0.3);
    swell({cutIn, firstView, 9},
          twoTone(layer, "battle/impact", Rect::around({}, 440, 440), tint, 0.7), 0.5);
    spray(moment, layer, shardArt(element), 9, 280);
}

// Here the boss is both timeline and parent. The ring is squeezed to 520 by 90, so that it looks
// as if it lay flat on the ground.
void addShockwave(Clip& boss, Int firstView) {
    swell({boss, firstView, 12}, picture(boss, "effects/ring", Rect::around({}, 520, 90)), 0.4);
}

void addScatteredLight(Clip& boss, Point centre, Int firstView) {
    const Moment moment{boss, firstView, 16};
    // Glow and sparkles hang on a clip of their own at `centre`, because spray() throws outward
    // from its parent's origin.
    Clip& light = boss.add().at(centre);
    swell(moment, glow(light, {}, 200, colour::cream), 0.5);
    spray(moment, light, "icons/sparkle", 10, 220);
}

}  // namespace mirakosu::battle
