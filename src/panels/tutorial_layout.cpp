#include "panels/tutorial_layout.h"

#include <algorithm>
#include <span>
#include <vector>

#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::panels {
namespace {

using namespace ui;
using scene::wholeScene;

constexpr Int guideUnit = 68;
constexpr double handSize = 76;
constexpr double handSwing = 7;

// What the guide takes up around her spot: in full on a tap step, and small while the player acts.
constexpr Rect fullGuide{-440, -170, 880, 320};
constexpr Rect smallGuide{-290, -52, 580, 104};

// With a player who is looking around she keeps up by the titles, unless it is a tab that she
// points at; and where she would hide a control there, she tries her other spots.
constexpr Point sidelines{640, 62};
constexpr Point aboveTabs{640, 470};
// Where she goes when her own spot is in the way.
constexpr Point otherSpots[] = {aboveTabs, {640, 190}, {310, 360}, {970, 360}, sidelines};

void bubble(Clip& parent, Rect area) {
    box(parent, area.moved(0, 5), 24, colour::ink.faded(0.35));
    parent.add("", scene::Box{area, 24, colour::cream, colour::ink, 3});
    rim(parent, area.inset(3), 21, colour::pink, 3);
}

Clip& layOutFullGuide(Clip& parent, const TutorialStep& step) {
    Clip& guide = parent.add("talk");
    bubble(guide, {-220, -62, 660, 190});
    label(guide, "speech", "", {-128, -34, 544, 116}, left(wrapping(plain(28, colour::ink))));
    figure(guide, "", {-290, 140}, 340).show(guideUnit);
    tag(guide, "", "Lumi", {-132, -82, 130, 42}, colour::pink);

    Clip& progress = bar(guide, "", {-126, 96, 200, 10}, colour::gain);
    fillBar(progress, step.number - 1, lastTutorialStep - 1);
    label(guide, "", "Tap to continue", {170, 84, 206, 32},
          right(plain(20, Colour::rgb(0xb0205e))));
    bob(icon(guide, "hand", {402, 98}, 36), 3, 24);
    return guide;
}

Clip& layOutSmallGuide(Clip& parent) {
    constexpr Rect face{-290, -52, 104, 104};
    Clip& guide = parent.add("note");
    bubble(guide, {-240, -44, 530, 88});
    label(guide, "speech", "", {-172, -38, 446, 76}, left(wrapping(plain(23, colour::ink))));
    box(guide, face, 52, {colour::lighter(colour::pink, 0.6), colour::pink});
    portrait(masked(guide, face.inset(3), 49), "", face).show(guideUnit);
    rim(guide, face, 52, colour::ink, 7);
    rim(guide, face.inset(2), 50, colour::goldLeaf, 3.5);
    return guide;
}

// She talks at length while the player only listens, and briefly while they act. A tap step
// shown away from its own ground asks for an action, so each step has both.
void layOutGuide(Clip& page, const TutorialStep& step) {
    constexpr Int settled = 7;
    Clip& guide = page.add("guide").at(step.spot);
    Clip& rising = guide.add();
    guide.animate(rising, Channel::Y, {{1, 14}, {settled, 0, Ease::Overshoot}})
        .stopAt(settled)
        .play(1);
    layOutFullGuide(rising, step).visible = step.kind == StepKind::Tap;
    layOutSmallGuide(rising).visible = step.kind == StepKind::Action;
}

void setArea(Clip& clip, Rect area) {
    std::get<scene::Box>(clip.look).area = area;
}

// Cuts the scene into bands at the edges of the holes, and darkens what the holes leave of each.
// Two holes make at most five bands of three parts.
constexpr int shadeParts = 15;

void shadeAround(Clip& shade, std::span<const Rect> holes) {
    std::vector<double> edges{0, wholeScene.h};
    for (const Rect& hole : holes) {
        edges.push_back(std::clamp(hole.y, 0.0, wholeScene.h));
        edges.push_back(std::clamp(hole.bottom(), 0.0, wholeScene.h));
    }
    std::ranges::sort(edges);
    std::vector<Rect> parts;
    for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
        const double top = edges[band];
        const double height = edges[band + 1] - top;
        if (height <= 0) continue;
        std::vector<Rect> across;
        for (const Rect& hole : holes) {
            if (hole.y < top + height && hole.bottom() > top) across.push_back(hole);
        }
        std::ranges::sort(across, {}, &Rect::x);
        double x = 0;
        for (const Rect& hole : across) {
            if (hole.x > x) parts.push_back({x, top, hole.x - x, height});
            x = std::max(x, hole.right());
        }
        if (x < wholeScene.w) parts.push_back({x, top, wholeScene.w - x, height});
    }
    auto part = parts.begin();
    for (const auto& piece : shade.children()) {
        setArea(*piece, part != parts.end() ? *part++ : Rect{});
    }
}

// From below, from above, from the right or from the left, at the middle of that side, else near
// one of its ends: the first place where there is room and nothing else that the player may touch
// or read would be hidden; else the first that hides no words, only the edge of a control; else
// the first that hides no other control; else the first with room. Returns what the hand sweeps.
Rect pointAt(Clip& hand, Rect ring, const Cue& cue) {
    constexpr double sweep = handSize + 2 * handSwing;
    constexpr double fingerRoom = 24;  // the fingertip stays this far inside the ring's ends
    struct Side {
        bool room;
        Point at;
        double rotation;
        Point along;  // the way to the side's ends
    };
    const Point middle = ring.centre();
    const double acrossX = std::max(0.0, ring.w / 2 - fingerRoom);
    const double acrossY = std::max(0.0, ring.h / 2 - fingerRoom);
    const Side sides[] = {
        {ring.bottom() + sweep <= navBarTop,
         {middle.x, ring.bottom() + sweep / 2},
         0,
         {acrossX, 0}},
        {ring.y >= sweep, {middle.x, ring.y - sweep / 2}, 180, {acrossX, 0}},
        {ring.right() + sweep <= wholeScene.w,
         {ring.right() + sweep / 2, middle.y},
         -90,
         {0, acrossY}},
        {ring.x >= sweep, {ring.x - sweep / 2, middle.y}, 90, {0, acrossY}},
    };
    struct Place {
        bool room;
        Point at;
        double rotation;
    };
    std::vector<Place> places;
    for (const double end : {0.0, 1.0, -1.0}) {
        for (const Side& side : sides) {
            if (end != 0 && side.along.x == 0 && side.along.y == 0) continue;
            const Point at{side.at.x + end * side.along.x, side.at.y + end * side.along.y};
            const bool inside = Rect::around(at, sweep, sweep).intersected(wholeScene) ==
                                Rect::around(at, sweep, sweep);
            places.push_back({side.room && inside, at, side.rotation});
        }
    }
    const auto swept = [sweep](const Place& place) { return Rect::around(place.at, sweep, sweep); };
    const auto hidesNoControl = [&](const Place& place) {
        return place.room && !cue.hidesOtherControl(swept(place));
    };
    const auto hidesNoWords = [&](const Place& place) {
        return place.room && !cue.hidesWords(swept(place));
    };
    const auto hidesNothing = [&](const Place& place) {
        return hidesNoControl(place) && hidesNoWords(place);
    };
    auto chosen = std::ranges::find_if(places, hidesNothing);
    if (chosen == places.end()) chosen = std::ranges::find_if(places, hidesNoWords);
    if (chosen == places.end()) chosen = std::ranges::find_if(places, hidesNoControl);
    if (chosen == places.end()) chosen = std::ranges::find_if(places, &Place::room);
    const Place fallback{true, sides[2].at, sides[2].rotation};
    const Place& place = chosen != places.end() ? *chosen : fallback;

    hand.at(place.at).rotation = place.rotation;
    return swept(place);
}

Point likedSpot(const Cue& cue) {
    if (cue.spot) return *cue.spot;
    return cue.subject.centre().y > navBarTop ? aboveTabs : sidelines;
}

// Her liked spot, unless she would hide what is taken there. A player who has strayed may want
// any control, so then she also keeps off those, where one of her spots allows.
Point spotFor(const Cue& cue, std::span<const Rect> taken) {
    const Rect guide = cue.tap ? fullGuide : smallGuide;
    const auto isClear = [&](Point spot) {
        const Rect there = guide.moved(spot.x, spot.y);
        return std::ranges::none_of(taken, [&](const Rect& area) { return there.overlaps(area); });
    };
    const auto hidesNothing = [&](Point spot) {
        return isClear(spot) && !cue.hidesOtherControl(guide.moved(spot.x, spot.y));
    };
    std::vector<Point> spots{likedSpot(cue)};
    spots.insert(spots.end(), std::begin(otherSpots), std::end(otherSpots));
    if (cue.strayed) {
        if (const auto spot = std::ranges::find_if(spots, hidesNothing); spot != spots.end()) {
            return *spot;
        }
    }
    const auto spot = std::ranges::find_if(spots, isClear);
    return spot != spots.end() ? *spot : spots.front();
}

}  // namespace

void layOutTutorialStep(Clip& page, const TutorialStep& step) {
    Clip& shade = page.add("shade");
    for (int part = 0; part < shadeParts; ++part) {
        shade.add("", scene::Box{{}, 0, colour::well.faded(0.5)});
    }

    Clip& ring = page.add("ring", scene::Box{{}, 16, {}, colour::ink, 10});
    ring.add("", scene::Box{{}, 14, {}, colour::gold, 6});
    pulse(ring.add("", scene::Box{{}, 14, {}, colour::white, 6}), 0, 30);
    // A shadow of its own sets the hand off whatever art it lies on.
    Clip& hand = bob(page.add("hand").add(), handSwing, 24);
    constexpr double disc = handSize - 8;
    hand.add("", scene::Box{Rect::around({}, disc, disc), disc / 2, colour::cream.faded(0.85),
                            colour::pink, 3});
    icon(hand, "hand", {}, handSize);
    layOutGuide(page, step);

    if (step.kind == StepKind::Tap) touchZone(page, "tapper", wholeScene);
    if (step.number == firstGuidedStep) {
        button(page, "skiptutorialbt", {790, 552, 290, 68},
               {colour::navigation, "Skip tutorial", "auto"});
    }
}

void showCue(Clip& page, const TutorialStep& step, const Cue& cue) {
    const bool marked = !cue.subject.empty() && !cue.aside;
    const bool spotlit = cue.lighting == Lighting::Spotlight && !cue.aside;
    const Rect around = marked ? cue.subject.inset(-9).intersected(wholeScene) : Rect{};
    Clip& ring = page["ring"];
    ring.visible = marked && (spotlit || cue.strayed);
    setArea(ring, around);
    for (const auto& band : ring.children()) setArea(*band, around.inset(2));

    std::vector<Rect> lit;
    if (marked) lit.push_back(around.inset(5));
    if (!cue.named.empty()) lit.push_back(cue.named.inset(-4));
    page["shade"].visible = spotlit && (marked || cue.tap);
    shadeAround(page["shade"], lit);

    Clip& hand = page["hand"];
    hand.visible = marked && !cue.tap;
    std::vector<Rect> taken{around};
    if (hand.visible) taken.push_back(pointAt(hand, around, cue));
    if (!cue.named.empty()) taken.push_back(cue.named);

    Clip& guide = page["guide"];
    guide.visible = !cue.aside;
    guide.at(spotFor(cue, taken));
    guide["talk"].visible = cue.tap;
    guide["note"].visible = !cue.tap;
    guide["talk"]["speech"].setText(cue.words);
    guide["note"]["speech"].setText(cue.words);
    if (step.kind == StepKind::Tap) page["tapper"].visible = cue.tap;
}

}  // namespace mirakosu::panels
