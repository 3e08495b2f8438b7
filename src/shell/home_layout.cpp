/*
 * Builds the home screen: scenery and logo, the squad with its level badges, a side column of
 * buttons and three banners. Clips are added from back to front, so the order of the calls is also
 * the order of the layers. Buttons, figures and badges carry the names by which armHomeButtons and
 * showHomeCharacters find them, and renaming one here means changing it there as well.
 */
#include "shell/home_layout.h"

#include "data/cases.h"
#include "data/mega_draw.h"
#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu {
namespace {

using namespace ui;

// Where a squad member stands: feet is the point on the ground, from which the badge is placed
// too, and size is passed on to the figure.
struct Spot {
    Int position;
    Point feet;
    double size;
};

// The leader on the podium first, then from the back to the front.
constexpr Spot squadSpots[] = {
    {1, {530, 494}, 290}, {4, {236, 544}, 236}, {5, {826, 544}, 236},
    {2, {378, 582}, 242}, {3, {684, 582}, 242},
};

// One button of the side column; name is the key that armSideButtons uses, words and icon are only
// what is seen.
struct SideButton {
    const char* name;
    const char* words;
    const char* icon;
};

constexpr SideButton sideButtons[] = {
    {"newsbt", "News", "news"},
    {"freegemsbt", "Free Gems", "gift"},
    {"optionsbt", "Options", "options"},
    {"statsbt", "Stats", "stats"},
    {"achievementsbt", "Achievements", "medal"},
    {"leaderbt", "Leaderboards", "trophy"},
};

// Coordinates count from the badge's own origin. The pill reaches from -54 to 68, so it is not
// centred on that point.
void layOutBadge(Clip& badge) {
    constexpr Rect pill{-54, -16, 122, 32};
    // The dark edge is the same pill grown by 2 on each side, 36 high instead of 32; the radii 18
    // and 16 are half of these heights, which keeps both ends round.
    badge.add("", scene::Box{pill.inset(-2), 18, colour::ink});
    badge.add("", scene::Box{pill, 16, colour::panel.to, colour::goldLeaf, 2.5});
    label(badge, "levelx", "", {2, -14, 56, 30}, left(plain(20)));
    label(badge, "", "Lv.", {-28, -13, 28, 30}, right(caption(17)));
    elementIcon(badge, "elementx", {-50, 0}, 42);
    rarityStars(badge, "rarityx", {14, -20}, 76);
}

void layOutSquad(Clip& screen) {
    for (const auto& [position, feet, size] : squadSpots) {
        figure(screen, scene::numbered("char", position), feet, size)["char"].show(1);
    }
    // Badges get a loop of their own after all the figures, so that no figure covers the badge of
    // another. The leader's feet at y 494 put its badge at y 524.
    for (const auto& [position, feet, size] : squadSpots) {
        layOutBadge(screen.add(scene::numbered("info", position)).at({feet.x, feet.y + 30}));
    }
}

void layOutSideBar(Clip& screen) {
    box(screen, {0, 50, 128, 610}, 0, colour::panel.to.faded(0.8));
    box(screen, {127, 50, 1.5, 610}, 0, colour::rim.faded(0.7));
    double y = 102;
    for (const auto& [name, words, icon] : sideButtons) {
        Clip& side = control(screen, name, {4, y, 120, 87});
        buttonFace(side, {-33, -42, 66, 61}, {.colour = Colour::rgb(0x8f76f0), .icon = icon});
        label(side, "", words, {-60, 21, 120, 22}, plain(15));
        // The step leaves half a unit between buttons 87 high. The sixth starts at 539.5 and ends
        // at 626.5, inside the column that ends at 660; a seventh would run past it.
        y += 87.5;
    }
}

void layOutFeaturedBanner(Clip& screen) {
    constexpr Colour wine = Colour::rgb(0x7a1040);
    const Banner made =
        banner(screen, "newcasebt1", {942, 80, 320, 244}, {Colour::rgb(0xffb3d4), colour::pink});
    // Positions inside a banner count from its centre: this one spans -160 to 160 across and -122
    // to 122 down.
    rays(made.inside, {50, -20}, 260, colour::white.faded(0.6));
    // The figure is the last prize of featuredCase, the case that the button opens, so both follow
    // that constant. The words below are fixed text and do not.
    stillFigure(made.inside, unitOfPrize(featuredCase, prizesPerCase), {40, 128}, 262);
    // The shade goes over the figure but under the words, and grows from clear to nearly solid
    // wine so that they stay readable.
    box(made.inside, {-160, 14, 320, 108}, 0, {wine.faded(0), wine.faded(0.95)});
    tag(made.inside, "", "Featured", {-144, -106, 104, 28}, Colour::rgb(0xe8235c));
    label(made.inside, "", "Valentine", {-140, 34, 200, 38},
          left(outlined(32, colour::white, wine)));
    label(made.inside, "", "Sweetheart", {-140, 68, 200, 38},
          left(outlined(32, colour::goldLeaf, wine)));
    buttonFace(made.inside, {76, 58, 68, 46}, {colour::action, "Go", "", 21});
}

void layOutMegaBanner(Clip& screen) {
    const Banner made =
        banner(screen, "newcasebt2", {942, 334, 320, 162},
               {Colour::rgb(0x2f1c80), Colour::rgb(0x9b45f0), Fill::Direction::Across});
    rays(made.inside, {80, 0}, 220, Colour::rgb(0xffb8f5).faded(0.5));
    // The unit is a fixed number here, not taken from the draw's data.
    stillFigure(made.inside, 50, {82, 118}, 206);
    label(made.inside, "", "Mega", {-140, -68, 150, 44}, left(heading(38)));
    label(made.inside, "", "Gacha", {-140, -28, 150, 44}, left(heading(38)));
    box(made.inside, {-142, 30, 150, 32}, 16, colour::ink.faded(0.85));
    label(made.inside, "", "20 units", {-130, 30, 80, 32}, left(plain(17)));
    icon(made.inside, "gem", {-34, 46}, 26);
    // The price comes from the constant, so it follows a change of megaPullPrice; the "20 units"
    // beside it has to be edited by hand.
    label(made.inside, "", std::to_string(megaPullPrice), {-20, 30, 20, 32}, plain(18));
}

void layOutEventBanner(Clip& screen) {
    constexpr Colour deepSea = Colour::rgb(0x0d4a66);
    const Banner made =
        banner(screen, "homeeventbt", {942, 506, 320, 112},
               {Colour::rgb(0x22b8d6), Colour::rgb(0x8ff0c9), Fill::Direction::Across});
    rays(made.inside, {88, 10}, 200, colour::white.faded(0.5));
    // The feet lie 62 below the lower edge of this banner, whose half height is 56, so the upper
    // body fills the space.
    stillFigure(made.inside, 180, {92, 118}, 190);
    label(made.inside, "", "Event", {-140, -40, 130, 46},
          left(heading(36, colour::white, deepSea)));
    label(made.inside, "", "Win chocolates!", {-140, 12, 150, 26},
          left(outlined(17, colour::cream, deepSea)));
    icon(made.inside, "chocolate", {-6, -16}, 44);
}

}  // namespace

void layOutHome(Clip& screen) {
    backdrop(screen, "home");
    drift(screen, "effects/petal", {100, 60, 760, 560}, 9);
    // View 1 shows the plain logo, and any other view the plus logo.
    pictureByView(screen, "logo", Rect::around({534, 140}, 490, 141),
                  [](Int view) { return view == 1 ? "logo/plain" : "logo/plus"; });
    layOutSquad(screen);
    layOutSideBar(screen);
    layOutFeaturedBanner(screen);
    layOutMegaBanner(screen);
    layOutEventBanner(screen);
}

}  // namespace mirakosu
