/*
 * Draws the squad select screen: the opponents, the squad card with its paging buttons and totals,
 * a card for each fighter and the start button. Many named clips begin empty, hidden or neutral,
 * and other code finds them by name to fill them. The squad number and the fighter cards look
 * after themselves through view listeners: showing a squad or a unit number on them also changes
 * the texts and colours that belong to it.
 */
#include "battleprep/squad_select_layout.h"

#include "battleprep/menu_parts.h"
#include "battleprep/opponent_preview_layout.h"
#include "battleprep/stat_row.h"
#include "data/units.h"
#include "shell/squad_power.h"
#include "shell/state/progress.h"
#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::battleprep {
namespace {

using namespace ui;
using scene::numbered;

// The paging buttons, the squad number and the stat rows take their x positions from this card,
// but their heights are fixed numbers. Moving the card up or down means changing those too.
constexpr Rect squadCard{20, 146, 330, 234};

void layOutSquadNumber(Clip& squadNumber) {
    const double middle = squadCard.centre().x;
    Clip& words = label(squadNumber, "", "", Rect::around({middle, 182}, 160, 42), heading(32));
    squadNumber.onView([&words](Int squad) { words.setText(numbered("Squad ", squad)); });
    for (Int squad = 1; squad <= squadCount; ++squad) {
        // 3.5 is the middle of 1 to 6, so the row is centred for six squads. With the card's
        // middle at 185, the first dot lies at 185 - 45 = 140 and the sixth at 230.
        const Rect dot =
            Rect::around({middle + 18 * (static_cast<double>(squad) - 3.5), 212}, 10, 10);
        box(squadNumber, dot, 5, colour::well);
        // The gold dot is 1 larger on each side than the dark one, so it covers it while its squad
        // is shown.
        box(squadNumber, dot.inset(-1), 6, colour::gold).onlyOn(squad);
    }
}

void layOutSquadCard(Clip& screen) {
    panel(screen, squadCard);
    layOutSquadNumber(screen.add("squadselect2"));
    button(screen, "prevsquadbt2", {squadCard.x + 14, 158, 64, 64}, {.icon = "chevron-left"});
    button(screen, "nextsquadbt2", {squadCard.right() - 78, 158, 64, 64},
           {.icon = "chevron-right"});
    statRow(screen, "totalhp", Stat::Hp, squadCard, "HP:");
    statRow(screen, "totalat", Stat::Attack, squadCard, "AT:");
}

void layOutMatch(Clip& match) {
    // Centred on the origin, because the caller places the whole clip with `at`.
    constexpr Rect area = Rect::around({}, 58, 32);
    tag(match, "", "×2", area, colour::gain).onlyOn(Advantage::Strong);
    tag(match, "", "×0.5", area, colour::danger).onlyOn(Advantage::Weak);
    // Neither tag belongs to the even view, so the match starts out blank.
    match.show(Advantage::Even);
}

// A fighter's card bears its name and is washed with the colour of its element.
void dressCard(Clip& name, Clip& wash, Int unit) {
    // An empty slot hides both clips and stops here, so the unit table is asked only about real
    // units.
    name.visible = wash.visible = isUnit(unit);
    if (!isUnit(unit)) return;

    const UnitEntry& entry = unitEntry(unit);
    const Colour tint = colour::of(entry.element);
    name.setText(entry.name);
    // std::get throws if the look is anything but a box, so `wash` must be a clip made from a
    // scene::Box, as layOutFighter makes it.
    std::get<scene::Box>(wash.look).fill = {tint.faded(0.7), tint.faded(0)};
}

void layOutFighter(Clip& parent, Int position) {
    // Cards 194 wide at steps of 202 leave gaps of 8. The first starts at 20; a fifth starts at
    // 828 and ends at 1022, which is 8 short of the start button at 1030.
    const Rect area{20 + 202 * static_cast<double>(position - 1), 392, 194, 234};
    const double middle = area.centre().x;
    panel(parent, area);
    Clip& wash = parent.add(numbered("fighter", position), scene::Box{area.inset(6), 14});
    Clip& name = label(parent, "", "", {area.x + 10, area.y + 7, area.w - 20, 26}, outlined(17));
    // The slot's view number is the unit number. The listener holds references to the name and the
    // wash, so both must live as long as the slot.
    portraitSlot(parent, numbered("ss", position), {middle - 46, area.y + 45, 92, 92})
        .onView([&name, &wash](Int unit) { dressCard(name, wash, unit); });
    layOutMatch(parent.add(numbered("match", position)).at({middle + 60, area.y + 62}));

    well(parent, {area.x + 9, area.y + 171, area.w - 18, 54}, 12);
    // Two lines of 26 fill the well of 54, with 1 left over above and below.
    const Rect line{area.x + 14, area.y + 172, area.w - 28, 26};
    label(parent, numbered("hpx", position), "", line, plain(20, colourOf(Stat::Hp)));
    label(parent, numbered("at", position), "", line.moved(0, 26),
          plain(20, colourOf(Stat::Attack)));
}

void layOutStart(Clip& parent) {
    const Banner made = banner(parent, "startbattlebt", {1030, 392, 230, 234},
                               {Colour::rgb(0xffd84a), Colour::rgb(0xff7f24)});
    rays(made.inside, {0, -30}, 190, colour::white.faded(0.7));
    bob(icon(made.inside, "battle", {0, -32}, 124), 4, 40);
    label(made.inside, "", "Start!", {-100, 36, 200, 62},
          heading(50, colour::white, colour::darker(colour::action, 0.82)));

    // The refusal belongs to the start button itself and is a little larger than its face, so it
    // covers it. It only informs: the button keeps its handler, which makes its own check of the
    // gems.
    Clip& refusal = made.control.add("shortofgems");
    refusal.visible = false;
    box(refusal, made.area.inset(-5), 19, colour::disabled);
    icon(refusal, "gem", {0, -36}, 96);
    label(refusal, "", "Not enough gems for this boost", {-96, 24, 192, 70}, wrapping(plain(21)));
}

}  // namespace

void layOutSquadSelect(Clip& screen, QuestId quest, Int stage) {
    layOutOpponents(screen, quest, stage);
    backButton(screen, "backbtaaa");
    layOutSquadCard(screen);
    for (Int position = 1; position <= squadSize; ++position) {
        layOutFighter(arriving(screen, position), position);
    }
    layOutStart(arriving(screen, squadSize + 1));
}

}  // namespace mirakosu::battleprep
