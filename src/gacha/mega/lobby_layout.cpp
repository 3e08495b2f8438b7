/*
 * Lays out the mega lobby in screen coordinates, and provides the priced pull button, which the
 * pull screen uses too. Parts that are filled in or wired up later carry names, such as `ticketsg`
 * and `gachabtg`, while ornaments have none. The backdrop is laid first and the rest goes over it.
 * The odds, the gains of each tier and the price are read from the mega draw's data.
 */
#include "gacha/mega/lobby_layout.h"

#include <ranges>

#include "data/mega_draw.h"
#include "gacha/prize_views.h"
#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::gacha {
namespace {

using namespace ui;

void layOutHeadliners(Clip& screen) {
    for (const double side : {-1.0, 1.0}) {
        // The outer card comes first, so that the inner one lies over it. On the left they stand
        // at (370, 254), turned by -32, and at (440, 202), turned by -16.
        for (const double step : {2.0, 1.0}) {
            const Point place{640 + side * (130 + 70 * step), 150 + 52 * step};
            Clip& card = picture(screen, "gacha/card-back", Rect::around(place, 87, 96));
            card.rotation = side * 16 * step;
            bob(card, 6 * side, 70 + 20 * static_cast<Int>(step));
        }
    }
    stillFigure(screen, 130, {452, 566}, 280);
    stillFigure(screen, 10, {828, 566}, 280);
    picture(screen, "effects/shadow", Rect::around({640, 590}, 220, 44));
    stillFigure(screen, 50, {640, 592}, 360);
    twinkles(screen, {320, 130, 640, 420}, 12, colour::gold);
}

void layOutOdds(Clip& screen) {
    panel(screen, {20, 172, 262, 412});
    label(screen, "", "Odds per card", {36, 184, 230, 36}, plain(23));
    double y = 228;
    // The last tier heads the list. Each row takes 86 units, a well of 80 and a gap of 6, so a
    // fourth row runs from 486 to 566, within the panel, which ends at 584.
    for (const MegaTier& tier : std::views::reverse(megaTiers)) {
        well(screen, {34, y, 234, 80});
        layOutOddsLine(screen, {42, y + 4, 214, 40}, tier.rarity, tier.percent());
        layOutGain(screen, {48, y + 46, 116, 28}, "star", std::to_string(tier.score));
        layOutGain(screen, {172, y + 46, 90, 28}, "chocolate", std::to_string(tier.chocolates));
        y += 86;
    }
}

void layOutBestScore(Clip& screen) {
    panel(screen, {998, 172, 262, 412});
    Clip& best = screen.add("leadah");
    label(best, "highscorex", "", {1014, 312, 230, 60}, heading(46));
    glow(best, {1129, 238}, 80, colour::gold.faded(0.6));
    icon(best, "crown", {1129, 236}, 96);
    label(best, "", "Highscore", {1014, 286, 230, 30}, caption(21));

    well(screen, {1012, 386, 234, 106});
    layOutGain(screen, {1022, 398, 218, 34}, "cards", "20 units a pull");
    layOutGain(screen, {1022, 446, 218, 34}, "level-up",
               "+" + std::to_string(levelsPerMegaCard) + " levels each");
    button(screen, "leaderbtg", {1012, 504, 234, 64},
           {colour::secondary, "Leaderboard", "trophy", 23});
}

}  // namespace

Clip& pullButton(Clip& parent, const std::string& name, Rect area, std::string_view words) {
    Clip& pull = button(parent, name, area, {.colour = colour::action});
    const Rect own = area.centred().moved(0, -3);
    // The words end 120 units short of the right edge and the price starts 112 short of it, which
    // leaves a gap of 8 between them at any width.
    label(pull, "", words, {own.x + 16, own.y, own.w - 136, own.h},
          heading(own.h * 0.46, colour::white));
    // From -25 and with a height of 44, the price is centred on -3, like the raised face, whatever
    // the button's height.
    const Rect price{own.right() - 112, -25, 94, 44};
    box(pull, price, 22, colour::well.faded(0.85));
    layOutGain(pull, price.inset(12, 2), "gem", std::to_string(megaPullPrice));
    return pull;
}

void layOutMegaLobby(Clip& screen) {
    backdrop(screen, "mega");
    layOutHeadliners(screen);
    titlePlate(screen, "", "Mega Gacha", {400, 16, 480, 80}, megaViolet);
    layOutOdds(screen);
    layOutBestScore(screen);
    counter(screen, "ticketsg", {1040, 26, 220, 44}, "gem");
    button(screen, "backbtg", {20, 16, 150, 64}, {colour::navigation, "Back", "arrow-left", 24});
    pullButton(screen, "gachabtg", {450, 610, 380, 92}, "Mega Pull");
}

}  // namespace mirakosu::gacha
