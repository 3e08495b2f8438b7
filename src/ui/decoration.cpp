/*
 * Adds light effects and looping motion to clips. The motions run on a clip's own views and start
 * playing at once, so nobody has to update them. All variety comes from scatter: the index names
 * the item and the salt names the trait, so each trait varies by itself and a layout looks the
 * same whenever it is built.
 */
#include "ui/decoration.h"

#include <algorithm>
#include <cmath>

#include "ui/widgets.h"

namespace mirakosu::ui {
namespace {

Clip& light(Clip& parent, const std::string& art, Point centre, double radius, Colour colour) {
    // The colour's alpha moves to the clip and the paint stays opaque. That lets twinkles read the
    // clip's alpha as the peak of its fade.
    const Colour paint{colour.r, colour.g, colour.b, 255};
    Clip& clip = picture(parent, art, Rect::around(centre, 2 * radius, 2 * radius), paint);
    clip.alpha = colour.a / 255.0;
    return clip;
}

Point scatteredIn(Rect area, Int index) {
    return {area.x + area.w * scatter(index, 1), area.y + area.h * scatter(index, 2)};
}

// Plays a clip round and round, from a point of its own.
void loopFromAnywhere(Clip& clip, Int period, Int index) {
    // scatter stays below 1, so the start lies between view 1 and the period: 0.5 of 70 views
    // starts at view 36.
    clip.loopAt(period).play(1 + static_cast<Int>(scatter(index, 3) * static_cast<double>(period)));
}

double turnsAt(Int view, Int period) {
    // View 1 gives 0 and the last view falls one step short of 1, so the jump back to view 1
    // doesn't show the same position twice.
    return static_cast<double>(view - 1) / static_cast<double>(period);
}

}  // namespace

double scatter(Int index, Int salt) {
    // The arithmetic is unsigned, so the products wrap. The final shift leaves 53 bits, which a
    // double holds exactly, and scaling by 2^-53 brings them below 1.
    auto bits = static_cast<std::uint64_t>(index * 7919 + salt) * 0x9e3779b97f4a7c15U;
    bits = (bits ^ (bits >> 31U)) * 0xbf58476d1ce4e5b9U;
    return static_cast<double>((bits ^ (bits >> 29U)) >> 11U) * 0x1p-53;
}

Clip& glow(Clip& parent, Point centre, double radius, Colour colour) {
    return light(parent, "effects/glow", centre, radius, colour);
}

Clip& rays(Clip& parent, Point centre, double radius, Colour colour) {
    return light(parent, "effects/rays", centre, radius, colour);
}

Clip& twinkles(Clip& parent, Rect area, Int count, Colour colour) {
    constexpr Int period = 70;
    Clip& group = parent.add();
    for (Int i = 0; i < count; ++i) {
        // Adding the area's position gives groups in different places different patterns, unless
        // their x + y agree.
        const Int index = i + static_cast<Int>(area.x + area.y);
        // The radius is 7, 10 or 13.
        const double radius = 7 + std::floor(3 * scatter(index, 4)) * 3;
        Clip& star = light(group, "effects/sparkle", scatteredIn(area, index), radius, colour);
        // Each star is dark from view 44 to the end of its 70, so only some of them shine at a
        // time.
        star.animate(star, Channel::Alpha,
                     {{1, 0}, {16, star.alpha, Ease::InOut}, {44, 0, Ease::InOut}});
        loopFromAnywhere(star, period, index);
    }
    return group;
}

Clip& drift(Clip& parent, const std::string& art, Rect area, Int count, Colour paint) {
    Clip& group = parent.add();
    for (Int i = 0; i < count; ++i) {
        const double size = 14 + std::floor(3 * scatter(i, 4)) * 4;
        // A fall takes 0.5 to 0.8 views per unit of height: 300 to 480 views for a height of 600.
        const auto period = static_cast<Int>(area.h * (0.5 + 0.3 * scatter(i, 5)));
        const double startX = scatteredIn(area, i).x;
        Clip& flake = picture(group, art, Rect::around({}, size, size), paint);
        flake.onView([&flake, area, period, startX](Int view) {
            const double fallen = turnsAt(view, period);
            flake.at(
                {startX + 70 * fallen + 22 * scene::wave(view, 110), area.y + area.h * fallen});
            flake.rotation = 720 * fallen;
            // Fades in over the first twelfth of the fall and out over the last, which hides the
            // leap from bottom to top.
            flake.alpha = std::min({1.0, 12 * fallen, 12 * (1 - fallen)});
        });
        loopFromAnywhere(flake, period, i);
    }
    return group;
}

Clip& bob(Clip& clip, double height, Int period) {
    // The resting height is read here, so the clip must already be in its place.
    clip.onView([&clip, rest = clip.y, height, period](Int view) {
        clip.y = rest + height * scene::wave(view, static_cast<double>(period));
    });
    clip.loopAt(period).play(1);
    return clip;
}

Clip& pulse(Clip& clip, double lowestAlpha, Int period) {
    // Both ends use the clip's present alpha, so the loop has no visible jump.
    clip.animate(clip, Channel::Alpha,
                 {{1, clip.alpha},
                  {period / 2, lowestAlpha, Ease::InOut},
                  {period, clip.alpha, Ease::InOut}});
    clip.loopAt(period).play(1);
    return clip;
}

Clip& spin(Clip& clip, Int period) {
    clip.onView([&clip, period](Int view) { clip.rotation = 360 * turnsAt(view, period); });
    clip.loopAt(period).play(1);
    return clip;
}

}  // namespace mirakosu::ui
