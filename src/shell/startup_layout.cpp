/*
 * Draws the boot and title screens from shared widgets, adding clips from back to front. The names
 * "opening", "touchx" and "restoreebt" are the ones under which enterBoot() and enterTitle() look
 * up clips to attach their handlers, so both sides must change together.
 */
#include "shell/startup_layout.h"

#include "data/units.h"
#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu {
namespace {

using namespace ui;

// Depth comes from the numbers and the order together: the back pair stands at y 590 with size
// 270, the front figure at 628 with 340, added last.
struct Greeter {
    Int unit;
    Point feet;
    double size;
};

// From the back row to the front.
constexpr Greeter greeters[] = {
    {28, {130, 590}, 270}, {68, {1150, 590}, 270}, {6, {290, 606}, 280},   {106, {990, 606}, 280},
    {37, {452, 616}, 290}, {89, {828, 616}, 290},  {130, {640, 628}, 340},
};

struct Capsule {
    Int unit;
    Point centre;
    double size;
};

// Those that float around the boot screen's logo.
constexpr Capsule capsules[] = {
    {13, {100, 110}, 140}, {68, {290, 190}, 112},  {50, {430, 78}, 92},
    {37, {852, 82}, 92},   {130, {996, 186}, 112}, {89, {1180, 106}, 140},
};

void layOutCapsules(Clip& screen) {
    for (const auto& [unit, centre, size] : capsules) {
        // Centred on zero because the clip itself sits at `centre`. For size 140 the inset is 11.2
        // a side, so the glass is 117.6 wide, and a corner radius of half that makes the mask
        // round.
        const Rect shell = Rect::around({}, size, size);
        const Rect glass = shell.inset(size * 0.08);
        Clip& capsule = screen.add().at(centre);
        Clip& inside = masked(capsule, glass, glass.w / 2);
        elementBacking(inside, "", glass, 0).show(unitEntry(unit).element);
        portrait(inside, "", glass.moved(0, -size * 0.06)).show(unit);
        // Added to `capsule` rather than `inside`, so the mask does not cut the shell and it lies
        // over the portrait.
        picture(capsule, scene::numbered("gacha/capsule-", starsOf(unitEntry(unit).rarity)), shell);
        // The remainder sets the capsules out of step: unit 13 gives 83, unit 68 gives 78.
        bob(capsule, 8, 70 + unit % 30);
    }
}

}  // namespace

void layOutBoot(Clip& screen) {
    box(screen, scene::wholeScene, 0, {Colour::rgb(0x5a3fb8), Colour::rgb(0xd765b4)});
    rays(screen, {640, 220}, 620, colour::rim.faded(0.35));
    glow(screen, {640, 220}, 260, colour::cream.faded(0.5));
    twinkles(screen, {40, 30, 1200, 660}, 26);
    layOutCapsules(screen);
    figure(screen, "", {200, 690}, 400).show(1);
    figure(screen, "", {1070, 690}, 400).show(2);
    bob(picture(screen, "logo/app-icon", Rect::around({640, 200}, 200, 200)), 6);
    picture(screen, "logo/plain", Rect::around({640, 400}, 572, 165));
    button(screen, "opening", Rect::around({640, 566}, 340, 96), {colour::action, "Start"});
}

void layOutTitle(Clip& screen) {
    backdrop(screen, "title");
    twinkles(screen, {200, 20, 880, 240}, 10);
    bob(picture(screen, "logo/plus", Rect::around({640, 130}, 728, 210)), 5, 90);
    for (const auto& [unit, feet, size] : greeters) figure(screen, "", feet, size).show(unit);

    Clip& tapArea = touchZone(screen, "touchx", scene::wholeScene);
    box(tapArea, Rect::around({0, 314}, 400, 56), 28, colour::ink.faded(0.92));
    pulse(label(tapArea, "", "Tap to start", Rect::around({0, 314}, 360, 52), heading(34)), 0.72);

    // Comes after the tap area, which spans the whole scene and would otherwise lie over this
    // button.
    button(screen, "restoreebt", {1020, 642, 240, 64}, {colour::secondary, "Restore", "download"});
}

}  // namespace mirakosu
