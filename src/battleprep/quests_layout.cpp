/*
 * Draws the quest list and the stage cards of one quest, and names the parts that `enterQuestList`
 * and `enterQuestStages` fill, unlock or make clickable. Locks are drawn for all but the first
 * quest and the first stage, and stay until those functions hide them. Standing is shown by views,
 * of which the caller picks one: for each pip on the list, and for the foot of each stage card.
 */
#include "battleprep/quests_layout.h"

#include "battleprep/menu_parts.h"
#include "battleprep/posters.h"
#include "battleprep/quest_progress.h"
#include "data/battle_rewards.h"
#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::battleprep {
namespace {

using namespace ui;
using scene::numbered;

// A veil over a banner's picture, with a padlock above the words that say what opens it. The
// banner's own words are added after it, so that they can still be read.
void layOutLock(Clip& lock, Rect area, std::string_view words, Rect plate) {
    box(lock, area.inset(-5), 19, colour::well.faded(0.58));
    rim(lock, area.inset(-5), 19, Colour::rgb(0x6a5aa8), 5);
    icon(lock, "lock", {plate.centre().x, plate.y - 34}, 60);
    lock.add("", scene::Box{plate, plate.h / 2, colour::well, colour::rim.faded(0.7), 1.5});
    label(lock, "", words, plate.inset(10, 0), plain(17));
}

// A stage still ahead shows the bare ring, the frontier adds a pulsing gold dot, and a cleared
// stage gets a star.
void layOutPip(Clip& pip) {
    constexpr Rect dot = Rect::around({}, 18, 18);
    pip.add("", scene::Box{dot, 9, colour::well, colour::rim, 2});
    pulse(box(pip.add().onlyOn(Standing::Frontier), dot.inset(3), 6, colour::gold), 0.3, 30);
    icon(pip, "star", {}, 28).onlyOn(Standing::Cleared);
}

void layOutQuest(Clip& parent, QuestId quest) {
    const Case& theme = themeOf(quest);
    const Colour tint = Colour::rgb(theme.colour);
    // Four columns by three rows hold twelve quests; a thirteenth would start at y 638, below the
    // 626 where the card area ends.
    const Banner made = sceneBanner(parent, numbered("questbt", quest), cardCell(quest, 4, 3),
                                    caseBackdrop(theme.number));
    shadeLeft(made, tint);
    stillFigure(made.inside, unitOfPrize(theme.number, prizesPerCase), {82, 112}, 182);
    if (quest > 1) {
        layOutLock(made.control.add(numbered("lockstage", quest)), made.area,
                   numbered("Clear Quest ", quest - 1), {2, 30, 134, 30});
    }
    tag(made.control, "", numbered("Quest ", quest), {-134, -62, 100, 28},
        colour::darker(tint, 0.25));
    label(made.control, "", theme.title, {-132, -32, 140, 66},
          wrapping(left(outlined(24, colour::white, colour::darker(tint, 0.85)))));
    for (Int stage = 1; stage <= stagesPerQuest; ++stage) {
        // The pips stand 26 apart, from x -121 for stage 1 to -17 for stage 5.
        const double x = -147 + 26 * static_cast<double>(stage);
        layOutPip(made.control.add(numbered("pip", stage)).at({x, 50}));
    }
}

void layOutQuestBanner(Clip& banner, QuestId quest) {
    const Case& theme = sceneOf(quest);
    menuTitle(banner, quest == eventQuest ? "Event Quest" : theme.title, Colour::rgb(theme.colour));
    // One emblem at 317 to either side of the title's middle, which is at 640.
    for (const double x : {323, 957}) {
        picture(banner, numbered("emblems/case-", theme.number), Rect::around({x, 103}, 60, 60));
    }
}

void layOutStanding(Clip& standing, QuestId quest) {
    constexpr Rect area{-98, 176, 196, 42};
    Clip& cleared = standing.add().onlyOn(Standing::Cleared);
    icon(cleared, "check", {-54, area.centre().y}, 32);
    label(cleared, "", "Cleared", area.moved(18, 0),
          plain(22, colour::lighter(colour::gain, 0.55)));

    // The gems of a first clear are still to be won in both of these standings, so they share the
    // reward.
    Clip& reward = standing.add().onlyOn(Standing::Ahead, Standing::Frontier);
    label(reward, "", "First clear", area.inset(12, 0), left(plain(18, colour::cream)));
    icon(reward, "gem", {38, area.centre().y}, 32);
    label(reward, "", std::to_string(firstClearGems(quest)), {56, area.y, 34, area.h}, plain(23));

    // A clip of its own, so that the frontier shows it together with the reward.
    Clip& beacon = standing.add().onlyOn(Standing::Frontier);
    bob(tag(beacon, "", "Next!", {26, -218, 78, 34}, colour::pink), 3, 30);
}

void layOutStage(Clip& parent, QuestId quest, Int stage) {
    const Case& theme = sceneOf(quest);
    const Colour tint = Colour::rgb(theme.colour);
    // Five columns and one row make each card 238.4 wide and 480 high, the full height of the card
    // area.
    const Banner made =
        banner(parent, numbered("queststg", stage), cardCell(stage, stagesPerQuest, 1),
               {colour::lighter(tint, 0.6), tint});
    rays(made.inside, {0, -80}, 240, colour::white.faded(0.6));
    shadeFoot(made, tint, 320);

    // An event stage also pays chocolates at every clear, so its facts take a row more.
    const bool event = quest == eventQuest;
    // Ordinary facts lie at y 90 and 133 and end at 169; an event's three lie at 52, 92 and 132
    // and end at 166. Both stop short of the standing, which begins at 176.
    const double rise = event ? 38 : 0;
    const double row = event ? 34 : 36;
    const double pitch = event ? 40 : 43;

    Clip& card = made.control.add(numbered("stgz", stage));
    // Masked to the banner, so a figure wider than the card doesn't spill onto its neighbours.
    figure(masked(card, made.area), "char", {0, 44 - rise}, event ? 212 : 244);
    if (stage > 1) {
        layOutLock(card.add(numbered("lockstg", stage)), made.area,
                   numbered("Clear Stage ", stage - 1), {-80, 6 - rise, 160, 34});
    }
    label(card, "namex", "", {-101, 48 - rise, 202, 36}, outlined(22));
    const Rect facts{-98, 90 - rise, 196, row};
    factRow(card, "lvlx", "Level", facts, colour::white);
    factRow(card, "xpx", "XP", facts.moved(0, pitch), colour::gold);
    if (event) {
        factRow(card, "chocox", "Chocolates", facts.moved(0, 2 * pitch), colour::pink);
        // Set here, as the amount needs just the stage number and `showStageCard` doesn't write
        // it.
        card["chocox"].setText(eventChocolates(stage));
    }
    tag(card, "", numbered("Stage ", stage), {-102, -220, 112, 36}, colour::darker(tint, 0.4));
    layOutStanding(card.add("standing"), quest);
}

}  // namespace

void layOutQuestList(Clip& screen) {
    backdrop(screen, "menu");
    menuTitle(screen, "Quests", colour::secondary);
    backButton(screen, "backbta");
    for (QuestId quest = 1; quest <= questCount; ++quest) {
        // Whole division pairs the quests: 1 and 2 arrive first, 3 and 4 next, 5 and 6 after them.
        layOutQuest(arriving(screen, (quest + 1) / 2), quest);
    }
}

void layOutQuestStages(Clip& screen, QuestId quest) {
    backdrop(screen, caseBackdrop(sceneOf(quest).number));
    layOutQuestBanner(screen.add("banna"), quest);
    backButton(screen, "backbtaa");
    for (Int stage = 1; stage <= stagesPerQuest; ++stage) {
        layOutStage(arriving(screen, stage), quest, stage);
    }
}

}  // namespace mirakosu::battleprep
