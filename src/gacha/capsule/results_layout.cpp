/*
 * Builds the results panel as one timeline that starts closed and plays open. layOutResults stacks
 * a shade, a sheet and the page `finalx`, then has the totals, the ten trophies and the buttons
 * laid out on them. Texts and prizes start empty and are filled in later through the clips' names,
 * while the trophies' pop-up is timed on the panel's own views.
 */
#include "gacha/capsule/results_layout.h"

#include "data/capsule_odds.h"
#include "gacha/prize_views.h"
#include "shell/state/gacha_state.h"
#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/widgets.h"

namespace mirakosu::gacha {
namespace {

using namespace ui;
using scene::numbered;

constexpr Rect area{20, 96, 1240, 522};
// The view on which the opened panel rests. It has to come after the last trophy has settled: spin
// 10 is due on view 24 and reaches full size on 29.
constexpr Int opened = 32;

// A prize with its name below it. One that is better than Rare shines among the `lights`.
void layOutTrophy(Clip& slot, Clip& lights, Int gachaCase) {
    // Takes its place from the slot, which therefore has to be positioned before this call.
    Clip& light = lights.add().at({slot.x, slot.y});
    for (const Rarity rarity : {Rarity::SuperRare, Rarity::UltraRare}) {
        glow(light, {}, 150, colour::of(rarity)).onlyOn(rarity);
    }
    picture(light, "gacha/rainbow-rays", Rect::around({}, 270, 270)).onlyOn(Rarity::MegaRare);
    layOutPrizeSlot(slot, gachaCase, 120);

    Clip& name = label(slot, "", "", {-73, 72, 146, 26}, outlined(17));
    // `prize` is made by layOutPrizeSlot, so this has to follow it. Whenever a unit is shown
    // there, the name and the light change along with it.
    slot["prize"].onView([&light, &name](Int unit) {
        light.show(unitEntry(unit).rarity);
        name.setText(prizeCardEntry(unit).name);
    });
}

// The prizes pop up one after the other, in front of the case's scenery.
void layOutHaul(Clip& results, Clip& page, const Case& row) {
    constexpr Rect window{44, 140, 786, 374};
    Clip& inside = masked(page, window, 18);
    picture(inside, numbered("backdrops/case-", row.number),
            Rect::around(window.centre(), 800, 450));
    box(inside, window, 0, colour::panel.to.faded(0.5));
    drift(inside, "effects/confetti", window.moved(-40, 0), 14, colour::gold);
    twinkles(inside, window.inset(16), 10);
    // One layer for all the lights, added before the slots, so that no trophy's glow falls over
    // its neighbour.
    Clip& lights = inside.add();
    results.animate(lights, Channel::Alpha, {{opened - 8, 0}, {opened, 1}});

    for (Int spin = 1; spin <= spinsPerGame; ++spin) {
        // Five to a row: spin 7 gets column 1 of the lower row, at x 284 and y 408.
        const auto column = static_cast<double>((spin - 1) % 5);
        Clip& slot =
            inside.add(numbered("p", spin)).at({131 + 153 * column, spin <= 5 ? 226.0 : 408.0});
        layOutTrophy(slot, lights, row.number);
        // Two views between one prize and the next: the first appears on view 6, the second on 8.
        // Each grows from half size over the five views that follow.
        const Int due = 4 + 2 * spin;
        results.animate(slot, Channel::Alpha, {{due - 1, 0}, {due, 1}})
            .animate(slot, Channel::Scale, {{due, 0.5}, {due + 5, 1, Ease::Overshoot}});
    }
    rim(page, window, 18, colour::ink, 3);
}

void layOutTotals(Clip& page, const Case& row) {
    picture(page, numbered("emblems/case-", row.number), {850, 134, 60, 60});
    label(page, "", row.title, {918, 140, 318, 48}, left(outlined(28)));
    well(page, {850, 202, 386, 116});
    label(page, "totalscore", "", {864, 212, 358, 56}, heading(36));
    label(page, "highscorex", "", {864, 270, 358, 36}, plain(24, colour::quiet));

    Clip& chocolates = page.add("showchoco");
    // Hidden until showResults has paid the chocolates, since fillResults can run on the page
    // before that.
    chocolates.visible = false;
    well(chocolates, {850, 330, 386, 104});
    icon(chocolates, "chocolate-box", {906, 382}, 84);
    label(chocolates, "choco", "", {964, 336, 256, 54}, left(heading(42)));
    label(chocolates, "choco2", "", {1062, 392, 160, 32}, left(plain(23)));
    label(chocolates, "", "You have", {966, 392, 92, 32}, left(caption(19)));

    button(page, "tweetbt", {850, 448, 386, 66}, {colour::gain, "Share highscore", "share", 25});
}

void layOutButtons(Clip& sheet) {
    Clip& buttons = sheet.add();
    // Holds one rim for each button, numbered from 1 in table order. The number after the last
    // matches no rim, so showing noResultsButton clears the highlight.
    Clip& highlight = sheet.add("bthigh");
    for (Int mark = 1; const ResultsButton& row : resultsButtons) {
        const Rect place{row.x, 530, row.width, 68};
        button(buttons, row.name, place, {row.colour, row.words, row.icon, 23});
        rim(highlight, place.inset(-4), 24, colour::goldLeaf, 4).onlyOn(mark++);
    }
    highlight.show(noResultsButton);
}

}  // namespace

void layOutResults(Clip& results, const Case& row) {
    Clip& shade = box(results, scene::wholeScene, 0, colour::well.faded(0.75));
    Clip& sheet = results.add();
    // Lies below the panel and its buttons and takes the touches that miss them, so that they
    // don't reach the game behind.
    touchZone(sheet, "", area).solid = true;
    panel(sheet, area, 26);
    titlePlate(sheet, "", "Results", {440, 60, 400, 66});

    Clip& page = sheet.add("finalx");
    layOutTotals(page, row);
    layOutHaul(results, page, row);
    layOutButtons(sheet);

    // On view 1 both layers are hidden, which is what closed means; from view 2 on they show and
    // the sheet slides up by 20.
    results.onView([&shade, &sheet](Int view) { shade.visible = sheet.visible = view > 1; })
        .animate(sheet, Channel::Y, {{2, 20}, {8, 0, Ease::Overshoot}})
        .stopAt(opened);
}

}  // namespace mirakosu::gacha
