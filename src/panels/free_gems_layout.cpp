/*
 * Builds two pictures: a dialog of five reward rows beside a showcase, and a burst of gems around
 * an amount. The rows share one grid, so small helpers derive every text line and button from the
 * row number. Row 1 is the gift, rows 2 to 4 come from `objectives()` and row 5 is the video. Game
 * state is not read here and no handler is set; parts that change only get names, such as
 * `claimbt` with its row number.
 */
#include "panels/free_gems_layout.h"

#include <cmath>
#include <numbers>

#include "data/gem_rewards.h"
#include "panels/objectives.h"
#include "panels/showcase.h"
#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/widgets.h"

namespace mirakosu::panels {
namespace {

using namespace ui;

using scene::numbered;

constexpr Rect frame{70, 96, 1140, 590};
constexpr Int host = 130;

// Rows count from 1 and lie 105 apart, 96 high, which leaves a gap of 9. Row 1 starts at 144 and
// row 5 at 564, ending at 660, inside the frame's bottom edge of 686.
constexpr Rect rowArea(Int row) {
    return {380, 144 + 105 * static_cast<double>(row - 1), 808, 96};
}

constexpr Rect upperLine(Int row) {
    return {rowArea(row).x + 98, rowArea(row).y + 10, 470, 40};
}

constexpr Rect lowerLine(Int row) {
    return {upperLine(row).x, rowArea(row).y + 52, 470, 30};
}

constexpr Rect buttonArea(Int row) {
    return {rowArea(row).right() - 148, rowArea(row).y + 14, 136, 66};
}

void layOutRow(Clip& card, Int row, const char* iconName, Int gems) {
    const Rect area = rowArea(row);
    const Point emblem{area.x + 50, area.centre().y};
    well(card, area);
    glow(card, emblem, 48, colour::rim.faded(0.6));
    icon(card, iconName, emblem, 66);
    icon(card, "gem", {area.right() - 192, area.y + 36}, 46);
    label(card, "", "+" + std::to_string(gems), {area.right() - 228, area.y + 56, 72, 32},
          heading(24));
}

void layOutCover(Clip& cover, Int row, const char* iconName) {
    buttonFace(cover, buttonArea(row), {.colour = colour::disabled, .icon = iconName});
}

// The cover takes the button's exact rectangle, so while it shows, a greyed face stands where
// Claim was.
void layOutClaim(Clip& card, Int row, const char* coverIcon) {
    label(card, numbered("obj", row), "", upperLine(row), left(plain(22)));
    button(card, numbered("claimbt", row), buttonArea(row), {colour::gain, "Claim"});
    layOutCover(card.add(numbered("cant", row)), row, coverIcon);
}

void layOutGift(Clip& card) {
    layOutRow(card, 1, "gift", updateGiftGems);
    layOutClaim(card, 1, "check");
    label(card, "", "A thank-you present for playing", lowerLine(1), left(caption()));
}

// Two covers share the one button, a lock and a check, so the row can look waiting, claimable or
// finished. Whatever drives the row has to choose which of them shows.
void layOutObjective(Clip& card, const Objective& objective, const char* iconName) {
    const Int row = objective.row;
    const Rect line = lowerLine(row);
    layOutRow(card, row, iconName, objective.gems);
    layOutClaim(card, row, "lock");
    layOutCover(card.add(numbered("finished", row)), row, "check");
    bar(card, numbered("progress", row), {line.x + 2, line.y + 7, 190, 16}, colour::gain);
    label(card, numbered("tally", row), "", {line.x + 204, line.y, 120, line.h}, left(caption()));
}

void layOutVideo(Clip& card) {
    constexpr Int row = 5;
    layOutRow(card, row, "video", videoRewardGems);
    label(card, "videotitle", "", upperLine(row), left(plain(22)));
    label(card, "timex", "", lowerLine(row), left(caption(18, colour::gold)));
    // This has the same rectangle as `timex`, so only one of the two can be readable at a time.
    label(card, "videoready", "A new one is ready!", lowerLine(row), left(caption()));
    button(card, "freegembt", buttonArea(row), {colour::secondary, "Watch"});
    layOutCover(card.add("cant5"), row, "clock");
}

}  // namespace

void layOutFreeGems(Clip& page) {
    constexpr const char* objectiveIcons[] = {"album", "scroll", "battle"};
    Clip& card = dialog(page, frame, "Free Gems");
    showcase(card, {92, 144, 274, 400}, host, colour::pink);
    box(card, {92, 556, 274, 104}, 16, colour::cream);
    label(card, "", "Reach a goal, claim your gems, and a new goal appears!", {104, 562, 250, 92},
          wrapping(plain(20, colour::ink)));

    layOutGift(card);
    for (const Objective& objective : objectives()) {
        // Indexed by flag, which counts from 1, and not by row: the first objective has flag 1 and
        // row 2, and gets the album.
        layOutObjective(card, objective, objectiveIcons[objective.flag - 1]);
    }
    label(card, "raidsx", "", {lowerLine(4).right() - 136, lowerLine(4).y, 136, 30},
          right(caption(18, colour::gold)));
    layOutVideo(card);
    closeButton(card, "closebt", frame);
}

void layOutGemShower(Clip& shower) {
    constexpr Int lastView = 44;
    constexpr int gemCount = 10;
    Clip& burst = shower.add().at({640, 360}).onlyOn(3, lastView - 1);
    glow(burst, {}, 190, colour::white.faded(0.85));
    for (int i = 0; i < gemCount; ++i) {
        const double angle = 2 * std::numbers::pi * i / gemCount;
        // Even gems fly 240 and odd ones 185, and the 0.7 on Y flattens the ring. Gem 1 flies at
        // 36 degrees and ends near (150, 76) from the centre.
        const double distance = i % 2 == 0 ? 240 : 185;
        Clip& gem = icon(burst, "gem", {}, 48);
        shower.animate(gem, Channel::X, {{3, 0}, {26, distance * std::cos(angle), Ease::Out}})
            .animate(gem, Channel::Y, {{3, 0}, {26, distance * std::sin(angle) * 0.7, Ease::Out}});
    }

    Clip& prize = burst.add();
    panel(prize, {-130, -52, 260, 104}, 52);
    icon(prize, "gem", {-66, 0}, 92);
    label(prize, "", "", {-20, -40, 126, 80}, heading(56));
    // The burst fades from view 34 to 44, and playback stops at 44, one past the last view that
    // shows the burst, so the clip comes to rest unseen.
    shower.animate(prize, Channel::Scale, {{3, 0.5}, {9, 1, Ease::Overshoot}})
        .animate(burst, Channel::Alpha, {{lastView - 10, 1}, {lastView, 0}})
        .stopAt(lastView);
}

}  // namespace mirakosu::panels
