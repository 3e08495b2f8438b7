/*
 * Draws the event's two screens with empty counters and unwired buttons; `enterEventPage` later
 * finds them by the names given here, so a name changed here must change there too. The page is
 * three columns that arrive in turn, the first holding the chocolates, a wide poster and the
 * leaderboard button, the others one upright poster each.
 */
#include "battleprep/event_layout.h"

#include "battleprep/menu_parts.h"
#include "battleprep/posters.h"
#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::battleprep {
namespace {

using namespace ui;

// `choco` and `totalchoco` start without a number and get it from `enterEventPage`; the captions
// have empty names, as their words are fixed.
void layOutChocolates(Clip& eventBox) {
    panel(eventBox, {20, 146, 440, 216});
    glow(eventBox, {110, 254}, 100, colour::pink.faded(0.6));
    bob(icon(eventBox, "chocolate-box", {110, 254}, 136), 4);
    counter(eventBox, "choco", {206, 198, 234, 46}, "chocolate");
    counter(eventBox, "totalchoco", {206, 294, 234, 46}, "trophy");
    label(eventBox, "", "Your chocolates", {206, 164, 234, 28}, plain(20));
    label(eventBox, "", "Earned in total", {206, 260, 234, 28}, caption(20));
}

}  // namespace

void layOutEventPage(Clip& screen) {
    backdrop(screen, caseBackdrop(eventCase));
    menuTitle(screen, "Chocolate Event", colour::pink);
    backButton(screen, "backbtgg");

    // The columns are 440, 388 and 388 wide with gaps of 12, which add up to the 1240 of
    // `cardArea`.
    Clip& column = arriving(screen, 1);
    layOutChocolates(column.add("eventbox"));
    Clip& levelUp = poster(column, {"elevelbt",
                                    {20, 374, 440, 156},
                                    caseBackdrop(13),
                                    colour::pink,
                                    130,
                                    "Level Up",
                                    "Make your units stronger"});
    // The pill's value stays empty here, which leaves the caption free to run over its place.
    recordPill(levelUp, "", "Spend chocolates", "level-up");
    button(column, "eleaderbt", {20, 544, 440, 80},
           {colour::secondary, "Event Leaderboard", "trophy", 30});

    // Taller than wide, so `poster` draws it upright, with the unit of the case's prize numbered
    // `prizesPerCase`.
    Clip& gacha = poster(arriving(screen, 2), {"egachabt",
                                               {472, 146, 388, 480},
                                               caseBackdrop(eventCase),
                                               Colour::rgb(0x22b8d6),
                                               unitOfPrize(eventCase, prizesPerCase),
                                               "Event Gacha",
                                               "Join the Quorvex Parade"});
    recordPill(gacha, "", "Spin for chocolates", "gacha");

    Clip& quest = poster(arriving(screen, 3), {"equestbt",
                                               {872, 146, 388, 480},
                                               caseBackdrop(themeOf(eventQuest).number),
                                               Colour::rgb(themeOf(eventQuest).colour),
                                               149,
                                               "Event Quest",
                                               "Take on the Neon Lunatics"});
    recordPill(quest, "", "Fight for chocolates", "battle");
}

void layOutEventIntro(Clip& screen) {
    backdrop(screen, caseBackdrop(themeOf(eventQuest).number));
    menuTitle(screen, "Event Quest", Colour::rgb(themeOf(eventQuest).colour));
    figure(screen, "", {340, 490}, 280).show(148);
    figure(screen, "", {940, 490}, 280).show(150);
    // The middle figure is added last and is the largest, so it stands in front of the two beside
    // it.
    figure(screen, "", {640, 500}, 350).show(149);
    twinkles(screen, {200, 150, 880, 300}, 10);

    // The icon spans x 264 to 348, and the words begin at 366 and end at 1016, 24 short of the
    // panel's edge.
    constexpr Rect notice{240, 512, 800, 108};
    panel(screen, notice);
    icon(screen, "chocolate-box", {notice.x + 66, notice.centre().y}, 84);
    label(screen, "",
          "The Neon Lunatics have taken over the fair! Beat their five stages to win chocolates "
          "and gems.",
          {notice.x + 126, notice.y + 10, notice.w - 150, notice.h - 20},
          wrapping(left(plain(24))));
}

}  // namespace mirakosu::battleprep
