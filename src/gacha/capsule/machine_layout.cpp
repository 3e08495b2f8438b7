/*
 * Builds the capsule machine's picture once, then keeps its moving parts in step with the belt.
 * layOutMachine takes one paint colour from the case and passes it to the cabinet, marquee, bulbs,
 * belt and counter, which mix their shades from it. Nothing here moves the capsules: followBelt
 * finds the nearest one through capsuleAtPointer and sets the rollers, pointer, streaks and
 * spotlight from its distance and the speed. It looks these clips up by name, so layOutMachine has
 * to run first and the names have to match.
 */
#include "gacha/capsule/machine_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "data/units.h"
#include "gacha/prize_views.h"
#include "shell/state/gacha_state.h"
#include "ui/decoration.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::gacha {
namespace {

using namespace ui;
using scene::numbered;

// However a spin runs, capsules fill this window to its end. A capsule and the hit marker together
// are just wider than the pitch, so that no stop falls between two capsules.
constexpr Rect window{337, 147, 606, 208};
constexpr double firstHome = window.x + capsulePitch / 2;
constexpr double pointerX = window.centre().x;
constexpr double beltY = 248;
constexpr double capsuleSize = 176;
constexpr double markerWidth = 6;
// A capsule touches the marker while its centre is less than 88 + 3 = 91 from the pointer, and at
// a pitch of 180 the nearest centre is at most 90 away.
static_assert(capsuleSize + markerWidth > capsulePitch);

constexpr double rushingSpeed = 30;
constexpr double creepingSpeed = 14;

// Has to divide the capsule pitch evenly. When another capsule becomes the nearest, its distance
// jumps by 180, which is six rollers of 30, so the row of rollers shows no jump.
constexpr double rollerPitch = capsulePitch / 6;
constexpr Rect bezel = window.inset(-23);

// The ornament on either side of each case's marquee.
// clang-format off
constexpr std::array<std::string_view, caseCount> wingsOfCase{
    "bolt",    "leaf", "fan",  "pennant", "bat",     "pennant",
    "feather", "bat",  "wave", "leaf",    "bat",     "feather",
    "feather", "bolt", "bolt", "feather", "feather", "pennant",
};
// clang-format on

void layOutCabinet(Clip& screen, Colour paint) {
    constexpr Rect body{292, 92, 696, 340};
    picture(screen, "effects/shadow", Rect::around({640, 468}, 860, 56));
    screen.add("", scene::Box{body, 54, colour::darker(paint, 0.28), colour::ink, 5});
    box(screen, {297, 97, 676, 326}, 49, {colour::lighter(paint, 0.3), paint});
    box(screen, {302, 160, 6, 150}, 3, colour::white.faded(0.6));
    screen.add("", scene::Box{bezel, 36, colour::goldLeaf, colour::ink, 3});
}

// Case numbers count from 1, the wings from 0, and at() throws outside the table. The table takes
// its size from caseCount, so a case added without a name there gets an empty one.
void layOutMarquee(Clip& screen, const Case& row, Colour paint) {
    constexpr Rect board{350, 0, 580, 124};
    picture(screen, "gacha/wings-" + std::string(wingsOfCase.at(row.number - 1)), board);
    picture(screen, "gacha/marquee", board, colour::darker(paint, 0.1));
    picture(screen, "gacha/marquee-trim", board);
    picture(screen, numbered("emblems/case-", row.number), Rect::around({640, 31}, 58, 58));
    label(screen, "", row.title, {436, 60, 408, 50},
          heading(36, {colour::white, Colour::rgb(0xffe58a)}, colour::darker(paint, 0.85)));
}

// Clockwise round the bezel, an even number of them.
std::vector<Point> bulbPlaces() {
    // 17 + 6 + 17 + 6 makes 46 places. The count has to be even for layOutChase: bulb 45 is odd
    // and its neighbour, bulb 0, is even, so no two bulbs side by side light together.
    const Rect track = bezel.inset(12);
    std::vector<Point> places;
    for (int i = 0; i < 17; ++i) places.push_back({352.0 + 36 * i, track.y});
    for (int i = 0; i < 6; ++i) places.push_back({track.right(), 168 + 33.2 * i});
    for (int i = 16; i >= 0; --i) places.push_back({352.0 + 36 * i, track.bottom()});
    for (int i = 5; i >= 0; --i) places.push_back({track.x, 168 + 33.2 * i});
    return places;
}

// Every other bulb is lit, by turns of `beat` ticks.
void layOutChase(Clip& chase, Int beat) {
    for (Int bulb = 0; const Point place : bulbPlaces()) {
        // With a beat of 20, even bulbs are lit on views 1 to 20 and odd ones on 21 to 40, where
        // the loop ends.
        const Int litFrom = 1 + beat * (bulb++ % 2);
        Clip& lit = chase.add().onlyOn(litFrom, litFrom + beat - 1);
        glow(lit, place, 16, colour::white);
        box(lit, Rect::around(place, 10, 10), 5, colour::white);
    }
    chase.loopAt(2 * beat).play(1);
}

// The view of `lights` is On while the belt turns.
void layOutLights(Clip& screen, Colour paint) {
    for (const Point place : bulbPlaces()) {
        screen.add("",
                   scene::Box{Rect::around(place, 13, 13), 6.5, paint, Colour::rgb(0xb8650f), 1.5});
    }
    Clip& lights = screen.add("lights");
    layOutChase(lights.add().onlyOn(Flag::Off), 20);
    layOutChase(lights.add().onlyOn(Flag::On), 5);
}

// Its view is the unit that it holds.
void layOutCapsule(Clip& capsule, Int gachaCase) {
    constexpr Rect glass = Rect::around({}, 152, 152);
    Clip& backing = elementBacking(capsule, "", glass, glass.w / 2);
    Clip& face =
        portrait(masked(capsule, glass, glass.w / 2), "prize", Rect::around({0, -8}, 132, 132));
    Clip& framex = capsule.add("framex");
    capsuleShell(framex, capsuleSize);
    rarityStars(framex, "", {0, 69}, 84);
    followBorder(framex, gachaCase);

    Clip& element = elementIcon(capsule, "", {56, -58}, 40);
    // Showing a unit on the capsule sets all three clips at once. The portrait takes the unit's
    // number, but the backing and the icon take its element.
    capsule.onView([&backing, &face, &element](Int unit) {
        face.show(unit);
        backing.show(unitEntry(unit).element);
        element.show(unitEntry(unit).element);
    });
}

void layOutRollers(Clip& inside, Colour paint) {
    box(inside, {window.x, 335, window.w, 20}, 0, colour::well);
    Clip& rollers = inside.add("rollers");
    // The row overshoots the window at both ends because followBelt shifts it by up to 15 either
    // way, which would otherwise bare an edge.
    for (double x = window.x - rollerPitch; x < window.right() + rollerPitch; x += rollerPitch) {
        box(rollers, Rect::around({x, 345}, 11, 11), 5.5, colour::lighter(paint, 0.3));
    }
}

// Lines of light that race over the capsules.
void layOutStreaks(Clip& streaks) {
    constexpr Int period = 8;
    const Fill trail{colour::white.faded(0.8), colour::white.faded(0), Fill::Direction::Across};
    for (Int i = 0; i < 12; ++i) {
        const double length = 120 + 140 * scatter(i, 1);
        const double y = window.y + 14 + 15 * static_cast<double>(i);
        Clip& streak = box(streaks, Rect::around({0, y}, length, 4), 2, trail);
        // Every streak crosses in 8 views but starts at its own point: i * 3 % 8 runs 0, 3, 6, 1,
        // 4, 7, 2, 5 and repeats, so neighbours never start together.
        streak.animate(streak, Channel::X, {{1, window.right()}, {period, window.x}})
            .loopAt(period)
            .play(1 + i * 3 % period);
    }
    streaks.visible = false;
}

// Rings the capsule at the pointer.
void layOutSpotlight(Clip& spotlight) {
    picture(spotlight, "effects/ring", Rect::around({0, beltY}, 212, 212), colour::goldLeaf.from);
    spotlight.alpha = 0;
}

void layOutBelt(Clip& screen, Int gachaCase, Colour paint) {
    Clip& inside = masked(screen, window, 20);
    box(inside, window, 0, {colour::darker(paint, 0.75), colour::darker(paint, 0.25)});
    rays(inside, {pointerX, beltY}, 380, paint);
    glow(inside, {pointerX, beltY}, 190, colour::lighter(paint, 0.7));
    box(inside, Rect::around({pointerX, beltY}, markerWidth, window.h), 0,
        colour::white.faded(0.5));
    layOutRollers(inside, paint);

    // Starts one pitch early because the loop adds before it places: 427, 607, 787 and so on.
    // Afterwards it still holds the last capsule's place, which is where `spawn` goes.
    double home = firstHome - capsulePitch;
    for (Int capsule = 1; capsule <= beltCapsules; ++capsule) {
        home += capsulePitch;
        layOutCapsule(inside.add(numbered("a", capsule)).at({home, beltY}), gachaCase);
    }
    layOutSpotlight(inside.add("spotlight"));
    layOutStreaks(inside.add("streaks"));
    inside.add("spawn").at({home, beltY});
    inside.add("hitx").touchArea = Rect::around({pointerX, beltY}, markerWidth, capsuleSize);

    const Colour shade = colour::ink.faded(0.6);
    constexpr auto across = Fill::Direction::Across;
    box(inside, {window.x, window.y, 70, window.h}, 0, {shade, shade.faded(0), across});
    box(inside, {window.right() - 70, window.y, 70, window.h}, 0, {shade.faded(0), shade, across});
    rim(screen, window.inset(-2), 22, colour::ink, 4);
    // Goes on the screen, not into the masked belt: the pointer hangs from y 124, above the
    // window's top at 147, and the mask would cut it.
    picture(screen.add("pointer").at({pointerX, 124}), "gacha/pointer", {-36, -12, 72, 68});
}

// The view of `ticketsx` is the number of tickets left.
void layOutCounter(Clip& screen, Int gachaCase, Colour paint) {
    screen.add("", scene::Box{{276, 390, 728, 80},
                              24,
                              Fill{colour::darker(paint, 0.3), colour::darker(paint, 0.55)},
                              colour::ink,
                              5});
    picture(screen, "gacha/valance", {282, 394, 716, 24});
    screen.add("", scene::Box{{338, 416, 604, 44}, 22, colour::well, colour::ink, 2.5});
    for (const double x : {309.0, 971.0}) {
        picture(screen, numbered("emblems/case-", gachaCase), Rect::around({x, 437}, 40, 40));
    }

    Clip& tickets = screen.add("ticketsx");
    Clip& count = label(tickets, "", "", {430, 416, 38, 44}, plain(24, colour::gold));
    label(tickets, "", "Tickets", {356, 416, 76, 44}, left(plain(19)));
    tickets.onView([&count](Int left) { count.setText(left); });
    for (Int ticket = 1; ticket <= spinsPerGame; ++ticket) {
        const Rect place = Rect::around({450 + 46 * static_cast<double>(ticket), 438}, 42, 42);
        picture(tickets, "icons/ticket", place, colour::disabled);
        // The bright ticket covers its grey twin while at least that many are left. With 3 left,
        // tickets 1 to 3 are bright and the rest grey.
        picture(tickets, "icons/ticket", place).onlyOn(ticket, spinsPerGame);
    }
}

}  // namespace

void layOutMachine(Clip& screen, const Case& row) {
    const Colour paint = Colour::rgb(row.colour);
    layOutCabinet(screen, paint);
    layOutMarquee(screen, row, paint);
    layOutLights(screen, paint);
    layOutBelt(screen, row.number, paint);
    layOutCounter(screen, row.number, paint);
}

Point capsuleAtPointer(Clip& screen) {
    // Reading `a1` is enough as long as the capsules stand whole pitches apart. The remainder is
    // the signed way to the nearest one, from -90 to 90: with `a1` at 427, -213 becomes -33, so
    // the nearest centre is at 607.
    return {pointerX + std::remainder(screen["a1"].x - pointerX, capsulePitch), beltY};
}

void followBelt(Clip& screen, double speed) {
    const double ahead = capsuleAtPointer(screen).x - pointerX;
    screen["rollers"].x = std::remainder(ahead, rollerPitch);
    // The tilt is 20 with a capsule right at the pointer, 10 at a distance of 28 and none from 56
    // on, so the pointer falls back between two capsules.
    screen["pointer"].rotation = 20 * std::max(0.0, 1 - std::abs(ahead) / 56);
    screen["streaks"].visible = speed > rushingSpeed;
    Clip& spotlight = screen["spotlight"];
    spotlight.x = pointerX + ahead;
    // Dark from a speed of 14 up, half lit at 10.5 and fully lit from 7 down.
    spotlight.alpha = std::clamp(2 * (1 - speed / creepingSpeed), 0.0, 1.0);
}

}  // namespace mirakosu::gacha
