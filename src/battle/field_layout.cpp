#include "battle/field_layout.h"

#include "battle/arena.h"
#include "battle/effects_layout.h"
#include "ui/decoration.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::battle {
namespace {

using namespace ui;
using scene::numbered;
using enum Ease;

constexpr double fighterSize = 226;
constexpr double bossSize = 450;
constexpr Point bossFeet{1010, 516};
constexpr Point bossHeart{-10, -190};  // from its feet
constexpr double strikingX = 790;

struct Spot {
    Int position;
    Point feet;
};

// The back row first.
constexpr Spot spots[] = {
    {4, {176, 452}}, {2, {352, 452}}, {5, {96, 520}}, {3, {270, 520}}, {1, {444, 520}},
};

// The views on which the rules land a blow.
constexpr Int attackLands = firstActionView + 21;
constexpr Int burstStarts = 2;
constexpr Int burstLands = burstStarts + 26;

// A step back, a dash that ends on the view of the blow, and a hop home.
void animateDash(Clip& timeline, Clip& mover, double distance, Int lands) {
    const Int home = lands + 14;
    timeline
        .animate(mover, Channel::X,
                 {{lands - 21, 0},
                  {lands - 12, -30, Out},
                  {lands - 3, distance - 40, InOut},
                  {lands, distance},
                  {lands + 3, distance},
                  {home, 0, InOut}})
        .animate(mover, Channel::Y,
                 {{lands - 8, 0},
                  {lands - 3, -64, Out},
                  {lands, 0, In},
                  {lands + 3, 0},
                  {lands + 8, -36, Out},
                  {home, 0, In}})
        .animate(mover, Channel::Rotation,
                 {{lands - 21, 0},
                  {lands - 12, -7, Out},
                  {lands - 8, 9},
                  {lands - 3, -8},
                  {lands, 16},
                  {lands + 6, 0}});
}

// The attack clip moves the figure, and the cut-in moves the attack clip.
void layOutFighter(Clip& squad, Clip& cutIn, const Spot& spot, Colour tint) {
    const double distance = strikingX - spot.feet.x;
    Clip& carrier = squad.add().at(spot.feet).add();
    Clip& attack = carrier.add(numbered("ca", spot.position));
    Clip& mover = attack.add();
    Clip& aura = glow(mover, {0, -96}, 150, tint);
    Clip& streaks =
        picture(mover, "battle/streaks", {-300, -150, 280, 120}, colour::lighter(tint, 0.5));
    figure(mover, "char", {}, fighterSize);

    animateDash(attack, mover, distance, attackLands);
    attack.animate(aura, Channel::Alpha, {{2, 0}, {8, 1}, {attackLands, 1}, {attackLands + 6, 0}})
        .animate(streaks, Channel::Alpha,
                 {{13, 0}, {16, 1}, {attackLands - 2, 1}, {attackLands, 0}})
        .loopAt(attackLands + 14)
        .stopAt(1);
    animateDash(cutIn, carrier, distance, burstLands);
}

// Each of the boss's acts is a stretch of its views, and ends on the first view but for its death.
constexpr Int flinch = 2;
constexpr Int lunge = 20;
constexpr Int lungeLands = lunge + 12;
constexpr Int fall = 60;
constexpr Int arrival = 100;

void animateBoss(Clip& boss, Clip& body) {
    boss.animate(body, Channel::X,
                 {{1, 0},
                  {flinch, 26},
                  {flinch + 2, 34},
                  {flinch + 9, 0, InOut},
                  {lunge, 0},
                  {lunge + 7, 56, Out},
                  {lungeLands, -420, In},
                  {lungeLands + 3, -420},
                  {lungeLands + 15, 0, InOut},
                  {fall, 30, Jump},
                  {fall + 14, 90, Out},
                  {arrival, 0, Jump}})
        .animate(body, Channel::Y,
                 {{fall, 0},
                  {fall + 5, -40, Out},
                  {fall + 14, 0, In},
                  {arrival, -260, Jump},
                  {arrival + 7, 0, In},
                  {arrival + 10, -16, Out},
                  {arrival + 13, 0, In}})
        .animate(body, Channel::Rotation,
                 {{1, 0},
                  {flinch, 5},
                  {flinch + 9, 0, InOut},
                  {lunge, 0},
                  {lunge + 7, 7, Out},
                  {lungeLands, -13, In},
                  {lungeLands + 12, 0, InOut},
                  {fall, 6, Jump},
                  {fall + 14, 72, In},
                  {arrival, 0, Jump}})
        .animate(body, Channel::Alpha,
                 {{fall + 12, 1}, {fall + 22, 0}, {arrival, 0.2, Jump}, {arrival + 4, 1}});
}

// The boss's own shape in white, for the instant of a hit.
void addFlash(Clip& boss, Clip& body, Clip& bossFigure) {
    Clip& flash = stillFigure(body, 1, {}, bossSize);
    auto& shape = std::get<scene::Picture>(flash.look);
    shape.paint = colour::white;
    bossFigure.onView([&shape](Int unit) { shape.name = unitArt(unit, "figure"); });
    boss.animate(flash, Channel::Alpha,
                 {{1, 0},
                  {flinch, 0.75},
                  {flinch + 4, 0},
                  {fall, 0.9, Jump},
                  {fall + 8, 0.2},
                  {fall + 16, 1},
                  {arrival + 4, 1},
                  {arrival + 11, 0}});
}

void layOutBoss(Clip& boss) {
    Clip& body = boss.add();
    Clip& facingSquad = body.add();
    facingSquad.scaleX = -1;
    addFlash(boss, facingSquad, figure(facingSquad, "char", {}, bossSize));
    animateBoss(boss, body);
    addShockwave(boss, arrival + 7);
    addScatteredLight(boss, {130, -110}, fall + 12);

    boss.label("hit", flinch).label("attack", lunge).label("death", fall).label("respawn", arrival);
    boss.stopAt(arrival - 1);
    for (const Int last : {flinch + 10, lungeLands + 16, arrival + 20}) {
        boss.script(last, [&boss] { boss.show(1); });
    }
}

}  // namespace

void layOutField(Clip& screen, const SquadElements& elements) {
    Clip& squad = screen.add();
    Clip& boss = screen.add("enemy").at(bossFeet);
    layOutBoss(boss);
    Clip& blasts = boss.add().at(bossHeart);
    layOutBossHit(screen.add("dmg").at({290, 400}), squad);

    for (Int position = 1; position <= squadSize; ++position) {
        const Element element = elements[position];
        layOutUnitHit(boss.add(numbered("dmg", position)).at(bossHeart), position, element);
        Clip& cutIn = screen.add(numbered("xa", position)).label("burst", burstStarts);
        layOutCutIn(cutIn, position, element);
        addBlast(cutIn, blasts, burstLands, element);
        cutIn.loopAt(burstLands + 16).stopAt(1);
    }
    for (const Spot& spot : spots) {
        layOutFighter(squad, screen("xa", spot.position), spot,
                      colour::of(elements[spot.position]));
    }
}

}  // namespace mirakosu::battle
