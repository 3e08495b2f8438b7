/*
 * Draws the four result panels over the finished battle. Each panel's function picks a mood and a
 * unit, has addSheet build the shade, the sheet, the window, the exits and the title, and then
 * fills the rows beside the window. Parts that results.cpp fills, shows or hides have names by
 * which it finds them. The entrance runs in order: the title, the sheet from sheetRises on, and
 * the prizes once it has landed. Later clips lie over earlier ones, so the order of adding
 * matters.
 */
#include "battle/results_layout.h"

#include <algorithm>

#include "battle/battle_layout.h"
#include "battle/modes.h"
#include "data/raid_stages.h"
#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::battle {
namespace {

using namespace ui;
using std::to_string;

constexpr Int sheetRises = 8;

// The panels keep between the boss's plate, the Time Attack clock and the run's tally above and
// the squad's HP bar below, so that every figure of the battle can still be read.
constexpr Point crest{640, 200};
constexpr Rect sheetArea{150, crest.y, 980, 326};
constexpr Rect windowArea{174, 252, 212, 258};
// The rows share the span from x 402 to 1106: two of 348 with 8 between them make up the summary's
// 704.
constexpr Rect summaryRow{402, 252, 704, 96};
constexpr Rect rewardRow{402, 356, 348, 70};
constexpr Rect lastRow{758, 356, 348, 70};
constexpr double exitsTop = 438;
// Where the light of a festive panel may shine: below the boss's plate, clear of the tallies at
// the left, and in Time Attack below the clock.
constexpr Rect lightArea{250, 88, 780, 444};
constexpr double belowClock = 162;

// How a panel greets the player.
struct Mood {
    const char* title;
    const char* icon;
    Colour colour;
    bool festive;
};

Int leaderOf(const GameState& state) {
    // With an invalid squad the first slot is not read, and unit 0 stands in the window.
    return state.squadIsValid() ? state.unit[state.slotAt(1)] : 0;
}

// Springs up around its own origin, a few ticks after the panel.
Clip& popIn(Clip& parent, Point centre, Int delay) {
    Clip& clip = parent.add().at(centre);
    // A delay of 16 brings the alpha from 0 on view 15 to 1 on view 17, and the full size on view
    // 23, where it stops.
    clip.animate(clip, Channel::Scale, {{delay, 0.4}, {delay + 7, 1, Ease::Overshoot}})
        .animate(clip, Channel::Alpha, {{delay - 1, 0}, {delay + 1, 1}})
        .stopAt(delay + 7)
        .play(1);
    return clip;
}

void addWindow(Clip& sheet, const Mood& mood, Int unit) {
    // The light and the figure are cropped to the window, while the rims go on the sheet so that
    // the mask does not cut them. Their radii follow the insets: 16 + 2 and 16 - 1.
    Clip& inside = masked(sheet, windowArea, 16);
    const Point centre = windowArea.centre();
    box(inside, windowArea, 0, {colour::lighter(mood.colour, 0.45), mood.colour});
    rays(inside, centre, 200, colour::white.faded(mood.festive ? 0.7 : 0.25));
    Clip& hero = stillFigure(inside, unit, {centre.x, windowArea.bottom() - 12}, 250);
    if (mood.festive) {
        bob(hero, 4, 40);
        twinkles(inside, windowArea.inset(14), 6);
    }
    rim(sheet, windowArea.inset(-2), 18, colour::ink, 4);
    rim(sheet, windowArea.inset(1), 15, colour::goldLeaf, 3);
}

void addExits(Clip& sheet, const Exits& exits) {
    const auto areaAt = [](Int position) {
        // (704 - 32) / 3 gives 224, so the exits start at 402, 642 and 882, and the third ends at
        // 1106. A fourth would run out of the sheet.
        constexpr double width = (summaryRow.w - 2 * 16) / 3;
        return Rect{summaryRow.x + (width + 16) * static_cast<double>(position - 1), exitsTop,
                    width, 72};
    };
    Int position = 0;
    for (const Exit& exit : exits) {
        const Colour colour = ++position == 1 ? colour::action : colour::navigation;
        button(sheet, exit.name, areaAt(position), {colour, exit.words, exit.icon, 25});
    }

    Clip& highlight = sheet.add("highbt");
    // A second pass, so that the rims lie over the buttons. Rim n shows on view n, the number that
    // armExits gives to the nth exit.
    for (position = 1; position <= std::ssize(exits); ++position) {
        rim(highlight, areaAt(position).inset(-3).moved(0, 3), 23, colour::cream, 4)
            .onlyOn(position);
    }
    highlight.show(noHighlight);
}

// The mood's icon on a medal at the title's left end.
void addMedal(Clip& title, const Mood& mood, Rect plate) {
    constexpr double size = 92;
    // The title's origin is the crest, so a plate of 520 starts at -260 and the medal is centred
    // at -238.
    const Point centre{plate.x + 22, plate.centre().y};
    const Rect area = Rect::around(centre, size, size);
    box(title, area.moved(0, 4), size / 2, colour::ink.faded(0.3));
    box(title, area, size / 2,
        {colour::lighter(mood.colour, 0.35), colour::darker(mood.colour, 0.3)});
    rim(title, area, size / 2, colour::ink, 3);
    rim(title, area.inset(4), size / 2 - 4, colour::goldLeaf, 3);
    icon(title, mood.icon, centre, 62);
}

// The sun behind a festive title, and the confetti at the sides of the sheet, all within the
// battle's figures.
void addCelebration(Clip& entrance, const GameState& state, Int settled) {
    Rect area = lightArea;
    // The top moves from 88 to 162 and the height shrinks from 444 to 370, so the bottom stays at
    // 532.
    if (isTimeAttack(state)) area = {area.x, belowClock, area.w, area.bottom() - belowClock};
    Clip& sun = rays(masked(entrance, area), crest, 330, colour::gold);
    entrance.animate(sun, Channel::Alpha, {{1, 0}, {settled, 0.75}});
    drift(entrance, "effects/confetti", {20, 192, 200, 308}, 6, colour::gold);
    drift(entrance, "effects/confetti", {lightArea.right(), 104, 230, 396}, 8, colour::pink);
}

// What the four panels share. The title comes first, so that the last blow is still seen, and the
// sheet drops into place under it, clear of the squad's HP.
Clip& addSheet(Clip& page, const GameState& state, const Mood& mood, Int unit, const Exits& exits) {
    constexpr Int settled = 22;
    Clip& entrance = page.add();
    // Nothing of the battle beneath takes a touch any more, but for the auto battle switch.
    Clip& shade = entrance.add();
    box(shade, scene::wholeScene, 0, colour::well.faded(0.62));
    // The shade is drawn whole but is not solid itself. One touch area takes what lies below the
    // switch, and two more the sides down to its lower edge.
    const Rect& open = autoSwitchArea;
    for (const Rect& blocked :
         {Rect{0, open.bottom(), scene::wholeScene.w, scene::wholeScene.h - open.bottom()},
          Rect{0, 0, open.x, open.bottom()},
          Rect{open.right(), 0, scene::wholeScene.w - open.right(), open.bottom()}}) {
        Clip& blocker = shade.add();
        blocker.touchArea = blocked;
        blocker.solid = true;
    }
    // Before the sheet, so that the light and the confetti stay behind it.
    if (mood.festive) addCelebration(entrance, state, settled);
    Clip& sheet = entrance.add();
    sheet.solid = true;
    entrance.animate(shade, Channel::Alpha, {{1, 0}, {settled, 1, Ease::InOut}})
        .animate(sheet, Channel::Alpha, {{sheetRises, 0}, {sheetRises + 3, 1}})
        .animate(sheet, Channel::Y, {{sheetRises, -20}, {sheetRises + 8, 0, Ease::Overshoot}})
        .stopAt(settled)
        .play(1);

    panel(sheet, sheetArea, 26);
    addWindow(sheet, mood, unit);
    well(sheet, summaryRow);
    addExits(sheet, exits);

    // Added after the sheet, whose top edge runs through the crest. The plate covers y 162 to 238
    // and ends above the window at 252.
    Clip& title = popIn(entrance, crest, 1);
    const Rect plate = Rect::around({}, 520, 76);
    titlePlate(title, "", mood.title, plate, mood.colour);
    addMedal(title, mood, plate);
    return sheet;
}

void addSummary(Clip& sheet, const std::string& battle, const std::string& outcome) {
    const Rect inner = summaryRow.inset(16, 8);
    label(sheet, "", battle, {inner.x, inner.y, inner.w, 28}, plain(22, colour::quiet));
    label(sheet, "", outcome, {inner.x, inner.y + 28, inner.w, 52}, heading(40));
}

void addNote(Clip& sheet, Rect row, const std::string& iconName, const std::string& words) {
    well(sheet, row);
    icon(sheet, iconName, {row.x + 36, row.centre().y}, 38);
    label(sheet, "", words, {row.x + 68, row.y + 4, row.w - 82, row.h - 8},
          wrapping(left(caption(19))));
}

// A bright plate with what was won at its left and the new balance at its right.
Clip& addPrize(Clip& sheet, const std::string& name, Rect row, Colour colour,
               const std::string& iconName) {
    Clip& prize = sheet.add(name);
    prize.add("",
              scene::Box{row, 14, Fill{colour, colour::darker(colour, 0.45)}, colour::goldLeaf, 3});
    // Starts on 16, when the sheet has come to rest.
    Clip& token = popIn(prize, {row.x + 38, row.centre().y}, sheetRises + 8);
    glow(token, {}, 50, colour::white.faded(0.8));
    icon(token, iconName, {}, 58);
    twinkles(prize, {row.x + 8, row.y, 70, row.h}, 3);
    return prize;
}

constexpr double balanceWidth = 118;

Rect gainArea(Rect row) {
    // In a row of 348 the gain gets 134, from 78 to 212, and the balance starts at 218.
    return {row.x + 78, row.y + 6, row.w - 78 - balanceWidth - 18, row.h - 12};
}

Clip& addBalance(Clip& prize, const std::string& name, Rect row) {
    const Rect column{row.right() - balanceWidth - 12, row.centre().y - 26, balanceWidth, 20};
    Clip& balance =
        label(prize, name, "", {column.x, column.bottom(), column.w, 30}, right(outlined(24)));
    label(prize, "", "You now have", column, right(outlined(15, colour::cream)));
    return balance;
}

// The note stands in its place when no gems were won.
void addGemBox(Clip& sheet, const GameState& state, const std::string& note) {
    const Int gems = gemsIn(state.winmega);
    if (gems == 0) addNote(sheet, rewardRow, "gem", note);
    // Built even without gems, since showRewardBox looks it up by name; it then hides the prize
    // and the note shows.
    Clip& prize = addPrize(sheet, "mega", rewardRow, Colour::rgb(0x2f8fe8), "gem");
    addBalance(prize, "totalmega", rewardRow);
    label(prize, "", "+" + to_string(gems) + (gems == 1 ? " Gem" : " Gems"), gainArea(rewardRow),
          left(heading(32)));
}

void addChocolateBox(Clip& sheet) {
    // Shares lastRow with the quest's note and covers it once showDueChocolates makes it visible.
    Clip& prize = addPrize(sheet, "showchoco", lastRow, Colour::rgb(0xc9506a), "chocolate");
    label(prize, "choco", "", gainArea(lastRow), left(heading(32)));
    addBalance(prize, "choco2", lastRow);
}

void addExperience(Clip& sheet) {
    // Takes the summary's place on the quest panel; the texts stay empty until showExperience.
    const Rect inner = summaryRow.inset(18, 8);
    label(sheet, "lvlx", "", {inner.x, inner.y - 2, 200, 40}, left(heading(34)));
    label(sheet, "xpgained", "", {inner.right() - 300, inner.y + 2, 300, 32},
          right(plain(22, colour::lighter(colour::gain, 0.45))));
    bar(sheet, "expbar", {inner.x, inner.y + 40, inner.w, 18}, colour::gain);
    label(sheet, "xpneeded", "", {inner.x, inner.y + 60, inner.w, 22}, right(caption(17)));
}

void addLevelUpBanner(Clip& sheet) {
    // The named clip is a holder: openQuestClear sets its visibility, while the clip inside runs
    // its own entrance.
    Clip& banner =
        popIn(sheet.add("leev"), {windowArea.centre().x, windowArea.bottom() - 36}, sheetRises + 4);
    pulse(glow(banner, {}, 130, colour::gold), 0.4, 24);
    Clip& plate = banner.add();
    plate.rotation = -5;
    tag(plate, "", "LEVEL UP!", Rect::around({}, 250, 58), colour::gain);
    rim(plate, Rect::around({}, 245, 53), 26.5, colour::goldLeaf, 3);
    bob(icon(banner, "level-up", {-108, -40}, 54), 5, 20);
}

Mood moodOfRun(const GameState& state, Int bestBefore) {
    // A record comes before the way the run ended, and equalling the best is none: 12 beaten
    // against a best of 12, with HP left, gives TIME'S UP!, as HP above 0 means that the clock
    // ended the run.
    if (state.defeated > bestBefore) return {"NEW RECORD!", "trophy", colour::pink, true};
    if (state.hp > 0) return {"TIME'S UP!", "clock", colour::secondary, false};
    return {"RUN OVER", "shield", colour::secondary, false};
}

std::string nextMilestoneNote(Int nextLevel) {
    // Rounds up to a multiple. Were the step 10, level 11 would give 20 / 10 * 10 = 20, and level
    // 20 would give 29 / 10 * 10 = 20 as well.
    const Int milestone =
        (nextLevel + levelsPerRaidMilestone - 1) / levelsPerRaidMilestone * levelsPerRaidMilestone;
    if (milestone > maxRaidLevel) return "You have won every gem of this raid.";
    return "Win level " + to_string(milestone) + " for " +
           to_string(gemsIn(RewardBox::RaidMilestone)) + " gems.";
}

}  // namespace

void layOutRaidWin(Clip& page, const GameState& state, const Exits& exits) {
    // winRaid has already moved the stage on, so the level just won is one less.
    const Int nextLevel = state.stage[state.stagenum];
    Clip& sheet =
        addSheet(page, state, {"VICTORY!", "crown", colour::pink, true}, leaderOf(state), exits);
    addSummary(sheet, titleOf(state), "Level " + to_string(nextLevel - 1) + " won!");
    addGemBox(sheet, state, nextMilestoneNote(nextLevel));
}

void layOutDefeat(Clip& page, const GameState& state, const Exits& exits) {
    constexpr Mood mood{"DEFEAT", "skull", Colour::rgb(0x5d55b0), false};
    Clip& sheet = addSheet(page, state, mood, state.bosschar, exits);
    addSummary(sheet, titleOf(state), "Your squad fell");
    addNote(sheet, rewardRow, "info",
            "Level up your units, or bring an element that beats the boss.");
}

void layOutRunOver(Clip& page, const GameState& state, Int bestBefore, const Exits& exits) {
    const Mood mood = moodOfRun(state, bestBefore);
    Clip& sheet = addSheet(page, state, mood, leaderOf(state), exits);
    // bestBefore is the record from before this run, so the greater is shown: 15 beaten after a
    // best of 12 reads best 15.
    addSummary(sheet,
               titleOf(state) + " (best " + to_string(std::max(bestBefore, state.defeated)) + ")",
               to_string(state.defeated) + (state.defeated == 1 ? " boss" : " bosses") + " beaten");
    // The range ends one boss short of a further tier: with 10 bosses to a tier and 5 tiers, the
    // note would say 10 to 59.
    addGemBox(sheet, state,
              "Runs of " + to_string(bossesPerRunTier) + " to " +
                  to_string(bossesPerRunTier * (runTiers + 1) - 1) + " bosses win gems.");
}

void layOutQuestClear(Clip& page, const GameState& state, const Exits& exits) {
    constexpr Mood mood{"QUEST CLEAR!", "crown", colour::pink, true};
    Clip& sheet = addSheet(page, state, mood, leaderOf(state), exits);
    addExperience(sheet);
    addGemBox(sheet, state, "The first-clear reward is already yours.");
    addNote(sheet, lastRow, "check",
            titleOf(state) + ": " + std::string(themeOf(state.queststage).title));
    addChocolateBox(sheet);
    addLevelUpBanner(sheet);
}

// It outlives the panels, so it waits for each to rise.
Clip& layOutRankButton(Clip& holder) {
    constexpr Int settled = sheetRises + 8;
    Clip& entrance = holder.add();
    entrance.animate(entrance, Channel::Alpha, {{settled - 4, 0}, {settled, 1}}).stopAt(settled);
    // Runs the entrance again for a new panel, as the button is made once for the four. On the
    // quest's panel, where lastRow is taken, showPanel keeps it hidden.
    holder.onView([&entrance](Int) { entrance.play(1); });
    return button(entrance, "rankbt", lastRow.inset(34, 0),
                  {colour::secondary, "Leaderboard", "trophy", 25});
}

}  // namespace mirakosu::battle
