#include "shell/startup_layout.h"

#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu {
namespace {

using namespace ui;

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

}  // namespace

void layOutBoot(Clip& screen) {
    box(screen, scene::wholeScene, 0, {Colour::rgb(0x5a3fb8), Colour::rgb(0x241650)});
    rays(screen, {640, 220}, 620, colour::rim.faded(0.35));
    twinkles(screen, {40, 30, 1200, 660}, 26);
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
    box(tapArea, Rect::around({0, 314}, 400, 56), 28, colour::ink.faded(0.72));
    pulse(label(tapArea, "", "Tap to start", Rect::around({0, 314}, 360, 52), heading(34)), 0.6);

    button(screen, "restoreebt", {1020, 642, 240, 64}, {colour::secondary, "Restore", "download"});
}

}  // namespace mirakosu
