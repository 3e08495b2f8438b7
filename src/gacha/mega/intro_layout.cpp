/*
 * Builds the capsule animation that opens a mega pull, as one clip whose views are its timeline.
 * Sparks, rings, capsule and flash are keyed to shared beats, and the clip then plays from view 1
 * and stops at its last. The cards' backs belong to other clips, but their flights are keyed on
 * this one, so a jump ahead in it also brings the cards to their places.
 */
#include "gacha/mega/intro_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "data/mega_draw.h"
#include "gacha/prize_views.h"
#include "ui/decoration.h"
#include "ui/widgets.h"

namespace mirakosu::gacha {
namespace {

using namespace ui;

constexpr Int landed = 10;
constexpr Int viewsPerRarity = 16;

void layOutCapsule(Clip& intro) {
    Clip& capsule = sealedCapsule(intro, 290);
    intro.animate(capsule, Channel::Y, {{1, -480}, {landed, 0, Ease::Overshoot}})
        .animate(capsule, Channel::Scale, {{introBurst - 6, 1}, {introBurst, 0.86}, {80, 1.35}})
        .animate(capsule, Channel::Alpha, {{introBurst + 2, 1}, {introCue - 1, 0}})
        .onView([&capsule](Int view) {
            // The capsule climbs a tier every 16 views: view 15 gives tier 0, view 16 tier 1 and
            // view 48 tier 3. The cap matters after that, as view 87 would give 5.
            const Int tier = std::min(view / viewsPerRarity, Int{3});
            capsule.show(megaTiers.at(tier).rarity);
            // The shaking widens as the views go by: the factor before the wave is 1.6 at view 10
            // and 12 at view 75.
            capsule.rotation = static_cast<double>(view) * 0.16 * scene::wave(view, 7);
        });
}

// A ring spreads whenever the capsule changes colour, and when it bursts.
void layOutRings(Clip& intro) {
    for (const Int start : {viewsPerRarity, 2 * viewsPerRarity, 3 * viewsPerRarity, introBurst}) {
        Clip& ring = picture(intro, "effects/ring", Rect::around({}, 340, 340), colour::cream);
        ring.onlyOn(start, start + 9);
        intro.animate(ring, Channel::Scale, {{start, 1}, {start + 9, 1.7, Ease::Out}})
            .animate(ring, Channel::Alpha, {{start, 1}, {start + 9, 0}});
    }
}

// Sparks are drawn into the capsule from all round.
void layOutSparks(Clip& intro) {
    for (Int i = 0; i < 28; ++i) {
        // Spark 0 starts at view 8, and the last one, 27, at view 62, so that it arrives at 74,
        // just before the burst.
        const Int start = landed + 2 * i - 2;
        const Int end = start + 12;
        const double angle = 2 * std::numbers::pi * scatter(i, 1);
        Clip& spark = picture(intro, "effects/sparkle", Rect::around({}, 40, 40), colour::gold);
        spark.onlyOn(start, end);
        intro.animate(spark, Channel::X, {{start, 280 * std::cos(angle)}, {end, 0, Ease::In}})
            .animate(spark, Channel::Y, {{start, 280 * std::sin(angle)}, {end, 0, Ease::In}})
            .animate(spark, Channel::Alpha, {{start, 0}, {start + 4, 1}});
    }
}

}  // namespace

Clip& addIntro(Clip& screen, Point centre) {
    Clip& intro = touchZone(screen, "gachaani", Rect::around(centre, 560, 520));
    layOutSparks(intro);
    layOutRings(intro);
    layOutCapsule(intro);
    Clip& flash = glow(intro, {}, 420, colour::white);
    intro.animate(flash, Channel::Alpha, {{introBurst - 1, 0}, {80, 1}, {introEnd, 0}});
    // The hint goes after view 69, ahead of the burst that a skip would jump to.
    tag(intro, "", "Tap to skip", Rect::around({0, 226}, 190, 42), colour::navigation)
        .onlyOn(1, introBurst - 6);
    intro.stopAt(introEnd).play(1);
    return intro;
}

void dealDuringIntro(Clip& intro, Clip& back, Int card, Point capsule) {
    // Card 1 leaves at view 10 and lands at 20; card 20 leaves at 48 and lands at 58, so the table
    // is full before the burst.
    const Int leaves = landed + 2 * card - 2;
    const Int lands = leaves + 10;
    intro.animate(back, Channel::X, {{leaves, capsule.x}, {lands, 0, Ease::Out}})
        .animate(back, Channel::Y, {{leaves, capsule.y}, {lands, 0, Ease::Out}})
        .animate(back, Channel::Rotation, {{leaves, 200}, {lands, 0, Ease::Out}})
        .animate(back, Channel::Alpha, {{leaves, 0}, {leaves + 1, 1}});
}

}  // namespace mirakosu::gacha
