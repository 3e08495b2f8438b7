/*
 * Builds squad select's view of the opponents as three parts laid over each other: the raid boss
 * in the arena, the boss's card, and `modee` with a page for each battle mode. The raid page holds
 * just a ribbon, since its boss stands in the other two parts, while the remaining pages bring a
 * backdrop of their own. Texts and figures that depend on the battle start empty, and
 * `previewOpponents` and `previewPower` fill them by name.
 */
#include "battleprep/opponent_preview_layout.h"

#include "battleprep/experience_boosts.h"
#include "battleprep/menu_parts.h"
#include "battleprep/stat_row.h"
#include "data/raid_stages.h"
#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::battleprep {

using namespace ui;

namespace {

using scene::numbered;

// Raised, so that its floor shows above the squad.
constexpr Rect arena = scene::wholeScene.moved(0, navBarTop - scene::wholeScene.h);
// Nearer still, for opponents who stand behind their plates.
constexpr Rect closeArena{-128, navBarTop - 864, 1536, 864};
// Shared by the boss card and the mode pages, which place their rows and ribbon by it.
constexpr Rect card{930, 76, 330, 304};

// What differs between the two run modes; `layOutRun` draws the rest alike for both.
struct RunMode {
    BattleMode mode;
    const char* title;
    const char* icon;
    const char* rules;
};

constexpr RunMode runModes[] = {
    {BattleMode::TimeAttack, "Time Attack", "clock",
     "Defeat as many bosses as you can in 60 seconds, without auto battle."},
    {BattleMode::Survival, "Survival", "skull",
     "The bosses keep coming, and keep growing. How many can you outlast?"},
};

// The run and quest pages pass an empty name with a fixed title; the boss card passes a name
// without words, to be filled when the boss is known.
void layOutCard(Clip& parent, const std::string& titleName, std::string_view title) {
    panel(parent, card);
    label(parent, titleName, title, {card.x + 16, card.y + 10, card.w - 32, 44}, heading(30));
}

void layOutRibbon(Clip& page, std::string_view words) {
    tag(page, "", words, {card.x - 140, card.y, 130, 34}, colour::danger);
}

void layOutVersus(Clip& parent, Point centre) {
    glow(parent, centre, 74, colour::danger.faded(0.8));
    label(parent, "", "VS", Rect::around(centre, 110, 80), heading(60));
}

void layOutBossBox(Clip& bossBox) {
    // The view number is the raid stage, so showing view 3 brings up the backdrop of stage 3.
    pictureByView(bossBox, "bgx", arena,
                  [](Int stage) { return "backdrops/" + raidBackdrop(stage); });
    glow(bossBox, {640, 230}, 200, colour::white.faded(0.35));
    figure(bossBox, "char", {640, 372}, 316);
    layOutVersus(bossBox, {416, 296});
}

void layOutBossCard(Clip& bossCard) {
    layOutCard(bossCard, "bossnamex", "");
    label(bossCard, "elementxx", "", {card.x + 92, 140, 224, 36}, left(plain(22)));
    label(bossCard, "bosslevel", "", {card.x + 92, 178, 224, 38}, left(plain(28, colour::gold)));
    elementIcon(bossCard, "elementpick", {card.x + 50, 178}, 68);
    statRow(bossCard, "bosshp", Stat::Hp, card);
    statRow(bossCard, "bossattack", Stat::Attack, card);
}

// Nobody knows who will come, so the bosses wait as shadows.
void layOutUnknownBoss(Clip& page, Int unit, Point feet, double size, Colour shade) {
    // Painting the picture in one colour makes the shadow. It needs `look` to hold a `Picture`, as
    // `std::get` throws for another alternative.
    std::get<scene::Picture>(stillFigure(page, unit, feet, size).look).paint = shade;
    // Feet at y 378 and a size of 290 put the mark's centre at about 227, in a square of 145.
    const Rect face = Rect::around({feet.x, feet.y - size * 0.52}, size / 2, size / 2);
    bob(label(page, "", "?", face, heading(size * 0.28)), 4);
}

void layOutRun(Clip& page, const RunMode& run) {
    picture(page, "backdrops/" + raidBackdrop(randomRaidStage), arena);
    glow(page, {640, 240}, 260, Colour::rgb(0xffb8f5).faded(0.8));
    layOutUnknownBoss(page, 106, {462, 370}, 200, colour::panel.from);
    layOutUnknownBoss(page, 37, {818, 370}, 200, colour::panel.from);
    // Last and largest, so it stands in front of the other two.
    layOutUnknownBoss(page, 50, {640, 378}, 290, colour::ink);
    layOutCard(page, "", run.title);
    icon(page, run.icon, {card.centre().x, 172}, 76);
    label(page, "", run.rules, {card.x + 22, 216, card.w - 44, 94}, wrapping(plain(20)));
    recordPill(page.add().at({card.centre().x, 342}), "best", "Best run", "trophy");
}

void layOutPlateLine(Clip& page, const std::string& name, Stat stat, Rect line) {
    icon(page, iconOf(stat), {line.x + 12, line.centre().y}, 22);
    label(page, name, "", {line.x + 28, line.y, line.w - 28, line.h},
          right(plain(18, colourOf(stat))));
}

// It stands on a plate with its element, stars and strength.
void layOutQuestOpponent(Clip& page, Int place) {
    // Place 2 stands at the middle of the screen and its neighbours 188 to either side, at 452 and
    // 828, which leaves 24 between plates 164 wide.
    const double x = 640 + 188 * static_cast<double>(place - 2);
    figure(page, numbered("char", place), {x, 304}, 204);
    page.add("", scene::Box{{x - 82, 312, 164, 68}, 16, colour::well, colour::goldLeaf, 2.5});
    rarityStars(page, numbered("rare", place), {x, 312}, 80);
    elementIcon(page, numbered("ele", place), {x - 68, 302}, 46);
    layOutPlateLine(page, numbered("foehp", place), Stat::Hp, {x - 72, 326, 142, 24});
    layOutPlateLine(page, numbered("foeat", place), Stat::Attack, {x - 72, 350, 142, 24});
}

// The Event Quest's chocolates grow with its experience.
void layOutBoosts(Clip& page, bool event) {
    label(page, "", event ? "Boost the XP and chocolates" : "Boost the XP with gems",
          {card.x, 250, card.w, 28}, caption(18));
    Clip& toggles = page.add();
    // Added after the buttons, so that the marks lie over them.
    Clip& highlight = page.add("expsel");
    // Two buttons of 138 with 14 between them run from 950 to 1240, 20 short of the card's edge on
    // both sides.
    Rect area{card.x + 20, 290, 138, 70};
    for (const BoostOffer& offer : boostOffers) {
        // Going without a boost has no button, and so the highlight's view 3 stays empty.
        if (offer.toggle == nullptr) continue;
        Clip& toggle = button(toggles, offer.toggle, area, {.colour = colour::secondary});
        label(toggle, "", numbered("×", offer.factor), {-60, -26, 60, 46},
              heading(32, colour::white));
        icon(toggle, "gem", {20, -3}, 32);
        label(toggle, "", std::to_string(offer.gems), {36, -20, 24, 36}, outlined(22));

        Clip& chosen = highlight.add().onlyOn(highlightOf(offer.boost));
        chosenMark(chosen, area.inset(-2));
        icon(chosen, "check", {area.right() - 10, area.y + 2}, 32);
        area.x += 152;
    }
}

void layOutQuest(Clip& page, QuestId quest, Int stage) {
    const Case& theme = sceneOf(quest);
    picture(page, "backdrops/" + caseBackdrop(theme.number), closeArena);
    for (Int place = 1; place <= opponentsPerStage; ++place) layOutQuestOpponent(page, place);
    layOutRibbon(page, numbered("Stage ", stage));

    layOutCard(page, "", quest == eventQuest ? "Event Quest" : theme.title);
    factRow(page, "lvlx", "Enemy level", {card.x + 16, 140, card.w - 32, 46}, colour::white);
    factRow(page, "xpx", "XP reward", {card.x + 16, 194, card.w - 32, 46}, colour::gold);
    layOutBoosts(page, quest == eventQuest);
}

}  // namespace

void layOutOpponents(Clip& screen, QuestId quest, Int stage) {
    layOutBossBox(screen.add("bossbox"));
    layOutBossCard(screen.add("bosscard"));

    Clip& modeBox = screen.add("modee");
    modeBox.page(BattleMode::Raid, [](Clip& page) { layOutRibbon(page, "Raid Boss"); });
    for (const RunMode& run : runModes) {
        // `run` can be caught by reference, since `runModes` lasts as long as the program.
        modeBox.page(run.mode, [&run](Clip& page) { layOutRun(page, run); });
    }
    // `quest` and `stage` are copied, so the page doesn't depend on this call's parameters staying
    // alive.
    modeBox.page(BattleMode::Quest,
                 [quest, stage](Clip& page) { layOutQuest(page, quest, stage); });
}

}  // namespace mirakosu::battleprep
