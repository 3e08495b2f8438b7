#include "battle/field_layout.h"

#include <array>
#include <span>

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

constexpr double fighterSize = 214;
constexpr double bossSize = 450;
constexpr Point bossFeet{1010, 516};
constexpr Point bossHeart{-10, -190};  // from its feet
constexpr double strikingX = 840;

struct Spot {
    Int position;
    Point feet;
};

// The back row first.
constexpr Spot spots[] = {
    {4, {198, 444}}, {2, {402, 444}}, {5, {98, 522}}, {3, {300, 522}}, {1, {502, 522}},
};

// The views on which the rules land a blow.
constexpr Int attackLands = firstActionView + 21;
constexpr Int burstStarts = 2;
constexpr Int burstLands = burstStarts + 26;
constexpr Int returnViews = 14;

// Each of the boss's acts is a stretch of its views.
constexpr Int flinch = 2;
constexpr Int lunge = 20;
constexpr Int lungeLands = lunge + 12;
constexpr Int fall = 60;
constexpr Int arrival = 100;

// How a figure stands on a view, and how it gets there from the pose before.
struct Pose {
    Int view;
    double x;
    double y;
    double lean;
    Ease ease;
};

// clang-format off
constexpr Pose bossPoses[] = {
    {1,                  0,    0,   0, Jump},
    {flinch,            26,    0,   4, Jump},
    {flinch + 2,        34,    0,   5, Out},
    {flinch + 9,         0,    0,   0, InOut},

    {lunge,              0,    0,   0, Jump},
    {lunge + 7,         56,  -10,   7, Out},
    {lungeLands,      -400,    0, -13, In},
    {lungeLands + 3,  -400,    0, -10, Linear},
    {lungeLands + 15,    0,    0,   0, InOut},

    {fall,              26,    0,   4, Jump},
    {fall + 6,          50,  -44,  12, Out},
    {fall + 14,         20,   30,  34, In},

    {arrival,            0, -260,   0, Jump},
    {arrival + 7,        0,    0,   0, In},
    {arrival + 10,       0,  -16,   0, Out},
    {arrival + 13,       0,    0,   0, In},
};

// A step back, a dash and a leap that end on the view of the blow, and a hop home.
std::array<Pose, 8> dashPoses(double distance, Int lands) {
    return {{
        {lands - 21,          0,               0,  0, Jump},
        {lands - 12,          -30,             0, -7, Out},
        {lands - 7,           distance * 0.5,  0, 10, In},
        {lands - 3,           distance - 40, -64, -8, Out},
        {lands,               distance,        0, 16, In},
        {lands + 3,           distance,        0, 10, Linear},
        {lands + 8,           distance / 2,  -36, -4, Linear},
        {lands + returnViews, 0,               0,  0, Out},
    }};
}
// clang-format on

void follow(Clip& timeline, Clip& mover, std::span<const Pose> poses) {
    const auto move = [&](Channel channel, double Pose::*value) {
        std::vector<scene::Key> keys;
        for (const Pose& pose : poses) keys.push_back({pose.view, pose.*value, pose.ease});
        timeline.animate(mover, channel, std::move(keys));
    };
    move(Channel::X, &Pose::x);
    move(Channel::Y, &Pose::y);
    move(Channel::Rotation, &Pose::lean);
}

// The attack clip moves the figure, and the cut-in moves the attack clip.
void layOutFighter(Clip& squad, Clip& cutIn, const Spot& spot, Colour tint) {
    // Those that strike together stand side by side.
    const double distance = strikingX - 20 * static_cast<double>(spot.position) - spot.feet.x;
    Clip& carrier = squad.add().at(spot.feet).add();
    Clip& attack = carrier.add(numbered("ca", spot.position));
    Clip& mover = attack.add();
    Clip& aura = glow(mover, {0, -96}, 150, tint);
    Clip& streaks =
        picture(mover, "battle/streaks", {-300, -150, 280, 120}, colour::lighter(tint, 0.5));
    // No two breathe or blink together.
    figure(mover, "char", {}, fighterSize)["char"].play(23 * spot.position);

    follow(attack, mover, dashPoses(distance, attackLands));
    follow(cutIn, carrier, dashPoses(distance, burstLands));
    attack.animate(aura, Channel::Alpha, {{2, 0}, {8, 1}, {attackLands, 1}, {attackLands + 6, 0}})
        .animate(streaks, Channel::Alpha,
                 {{14, 0}, {17, 1}, {attackLands - 2, 1}, {attackLands, 0}})
        .loopAt(attackLands + returnViews)
        .stopAt(1);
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
    follow(boss, body, bossPoses);
    boss.animate(body, Channel::Alpha,
                 {{fall + 13, 1}, {fall + 21, 0}, {arrival, 0.2, Jump}, {arrival + 4, 1}});
    addShockwave(boss, arrival + 7);
    addScatteredLight(boss, {110, -160}, fall + 13);

    boss.label("hit", flinch).label("attack", lunge).label("death", fall).label("respawn", arrival);
    // It stays down after its fall, and comes to rest after every other act.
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
    Clip& blows = boss.add().at(bossHeart);
    layOutBossHit(screen.add("dmg").at({310, 400}), squad);

    for (Int position = 1; position <= squadSize; ++position) {
        const Element element = elements[position];
        layOutUnitHit(boss.add(numbered("dmg", position)).at(bossHeart), blows, position, element);
        Clip& cutIn = screen.add(numbered("xa", position)).label("burst", burstStarts);
        layOutCutIn(cutIn, position, element);
        addBlast(cutIn, blows, burstLands, element);
        cutIn.loopAt(burstLands + returnViews).stopAt(1);
    }
    for (const Spot& spot : spots) {
        layOutFighter(squad, screen("xa", spot.position), spot,
                      colour::of(elements[spot.position]));
    }
}

}  // namespace mirakosu::battle
