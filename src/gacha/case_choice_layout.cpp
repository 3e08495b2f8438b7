/*
 * Lays out the case-choice screen: pages of posters that slide sideways, with dots, arrows, score
 * labels and touch zones that stay in place. layOutPages builds every page up front, and the view
 * of `pageani` then decides through posePages which of them show and where. The labels and views
 * in the slide table are what the screen's code plays to turn a page. Scores and touch zones
 * belong to positions on the screen and serve all pages, so the scores are hidden during a slide.
 */
#include "gacha/case_choice_layout.h"

#include "gacha/mega/lobby_layout.h"
#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::gacha {
namespace {

using namespace ui;
using scene::numbered;

// A run of views of `pageani` that slides from one page to another.
struct Slide {
    // `from` and `to` are page numbers. The runs follow one another without gap or overlap from
    // view 2 to 149, so at most one slide applies to a view.
    const char* label;
    Int firstView;
    Int lastView;
    Int from;
    Int to;
};

// clang-format off
constexpr Slide slides[] = {
    {"more1",  2, 16, 1, 2}, {"prev1",  76,  90, 2, 1},
    {"more2", 17, 30, 2, 3}, {"prev2",  91, 105, 3, 2},
    {"more3", 31, 45, 3, 4}, {"prev3", 106, 120, 4, 3},
    {"more4", 46, 60, 4, 5}, {"prev4", 121, 134, 5, 4},
    {"more5", 61, 75, 5, 1}, {"prev5", 135, 149, 1, 5},
};
// clang-format on
constexpr Int restViews[casePages] = {1, 16, 30, 45, 60};

// Around an entry's centre.
constexpr Rect face = Rect::around({}, 262, 500);
// Shared by the plate on the poster, the footnote in describe and the score label on the screen,
// so that the text falls on the plate.
constexpr Rect footPlate{-113, 196, 226, 36};

// Buttons 1 and 2 sit at x 226 and 502; with faces 262 wide, that leaves a gap of 14.
Point entryCentre(Int button) {
    return {226 + 276 * static_cast<double>(button - 1), 342};
}

// What differs from one poster to the next. `backdrop` is a name below "backdrops/", while
// `emblem` is a full picture path.
struct Poster {
    std::string_view title;
    std::string backdrop;
    std::string emblem;
    Int star;  // the unit that poses on it
    Colour colour;
};

// Returns the poster's own group, around its centre.
Clip& layOutPoster(Clip& page, Point centre, const Poster& poster) {
    const Colour deep = colour::darker(poster.colour, 0.62);
    Clip& card = page.add().at(centre);
    box(card, face.moved(0, 6), 24, colour::ink.faded(0.4));

    Clip& inside = masked(card, face.inset(4), 20);
    picture(inside, "backdrops/" + poster.backdrop, Rect::around({0, -40}, 768, 432));
    glow(inside, {0, -70}, 170, colour::white.faded(0.55));
    stillFigure(inside, poster.star, {0, 84}, 310);
    box(inside, {face.x, 30, face.w, 70}, 0, {deep.faded(0), deep});
    // Starts one unit above the end of the fade before it, so that no seam shows between the two.
    box(inside, {face.x, 99, face.w, 152}, 0, {deep, colour::darker(poster.colour, 0.3)});

    rim(card, face, 24, colour::ink, 4);
    rim(card, face.inset(3), 21, colour::goldLeaf, 5);
    picture(card, poster.emblem, Rect::around({-94, -214}, 76, 76));
    label(card, "", poster.title, {-116, 74, 232, 40}, heading(27, colour::white));
    well(card, footPlate, 18);
    return card;
}

void layOutCase(Clip& page, Point centre, const Case& row) {
    const std::string art = numbered("case-", row.number);
    // The case's last prize poses on the poster, and the three before it get the small portraits,
    // at x -74, 0 and 74.
    Clip& card = layOutPoster(page, centre,
                              {row.title, art, "emblems/" + art,
                               unitOfPrize(row.number, prizesPerCase), Colour::rgb(row.colour)});
    double x = -74;
    for (const Int prize : {7, 8, 9}) {
        framedPortrait(card, "", Rect::around({x, 156}, 62, 62))
            .show(unitOfPrize(row.number, prize));
        x += 74;
    }
}

// An entry that is no case has a few words where a case has its prizes and its best score.
void describe(Clip& card, const char* iconName, const char* words, const char* footnote) {
    icon(card, iconName, {-82, 154}, 56);
    label(card, "", words, {-46, 122, 160, 64}, wrapping(left(outlined(20))));
    label(card, "", footnote, footPlate.inset(12, 0), plain(19, colour::gold));
}

void layOutEntry(Clip& page, Point centre, Int entry) {
    if (entry == megaLobbyEntry) {
        const Poster poster{"Mega Gacha", "mega", "icons/cards", 50, megaViolet};
        describe(layOutPoster(page, centre, poster), "gem", "Twenty units in one pull!",
                 "2 gems a pull");
    } else if (entry == levelUpEntry) {
        const Poster poster{"Level Up", "home", "icons/level-up", 130, colour::pink};
        describe(layOutPoster(page, centre, poster), "chocolate-box", "Treat your favourites!",
                 "Spend chocolates");
    } else {
        layOutCase(page, centre, caseNumbered(entry));
    }
}

// The pages are the children of `pages`, in order.
void posePages(Clip& pages, Clip& marker, Int view) {
    const auto place = [&pages](Int page, double x) {
        Clip& sheet = *pages.children().at(page - 1);
        sheet.visible = true;
        sheet.x = x;
    };
    // Everything is hidden first, so a page left over from an earlier slide can't stay on the
    // screen.
    for (const auto& sheet : pages.children()) sheet->visible = false;
    if (view == restViews[0]) place(1, 0);

    for (const Slide& slide : slides) {
        if (view < slide.firstView || view > slide.lastView) continue;
        // Positive when the slide goes forward, so that the new page comes in from the right. The
        // test uses pageAfter and not a comparison of numbers, because the slide from page 5 to
        // page 1 goes forward too.
        const double width = scene::wholeScene.w * (slide.to == pageAfter(slide.from) ? 1 : -1);
        // The way starts one view before the slide, so its first view already shows movement.
        const scene::Key way[] = {{slide.firstView - 1, width}, {slide.lastView, 0, Ease::Out}};
        const double x = scene::valueOn(way, view);
        place(slide.to, x);
        // The old page stays one scene width from the new one, moving from 0 to -width. On the
        // last view it is left out, which makes that view look the same as the page at rest.
        if (view < slide.lastView) place(slide.from, x - width);
        marker.show(slide.to);
    }
}

// One dot for each page; the view is the page that is lit.
Clip& layOutPageDots(Clip& screen) {
    Clip& dots = screen.add();
    for (Int page = 1; page <= casePages; ++page) {
        const Point centre{640 + 34 * static_cast<double>(page - 3), 615};
        dots.add("", scene::Box{Rect::around(centre, 16, 16), 8, colour::well, colour::rim, 2});
        icon(dots, "star", centre, 30).onlyOn(page);
    }
    return dots;
}

// The labels are not part of the sliding pages and would hang still in front of them, so
// layOutPages hides them for the length of a slide.
void showScoreLabels(Clip& screen, bool shown) {
    for (Int button = 1; button <= entriesPerPage; ++button) screen("hs", button).visible = shown;
}

void layOutPages(Clip& screen) {
    Clip& slider = screen.add("pageani");
    Clip& pages = slider.add();
    for (Int page = 1; page <= casePages; ++page) {
        Clip& sheet = pages.add();
        for (Int button = 1; button <= entriesPerPage; ++button) {
            layOutEntry(sheet, entryCentre(button), entryAt(page, button));
        }
        // The label under which a page can be shown at rest, without a slide. Page 1 rests on view
        // 1; pages 2 to 5 rest on the last view of the forward slide that leads to them.
        slider.label(numbered("page", page), restViews[page - 1]);
    }
    Clip& dots = layOutPageDots(screen);
    slider.onView([&pages, &dots](Int view) { posePages(pages, dots, view); });
    for (const Slide& slide : slides) {
        // The scores vanish on the slide's first view and return on its last, where the timeline
        // stops; without the stop it would run on into the next slide.
        slider.label(slide.label, slide.firstView)
            .script(slide.firstView, [&screen] { showScoreLabels(screen, false); })
            .script(slide.lastView, [&screen] { showScoreLabels(screen, true); })
            .stopAt(slide.lastView);
    }
}

void layOutArrow(Clip& screen, Clip& look, const char* name, double x, const char* iconName) {
    const Rect area = Rect::around({x, 342}, 70, 132);
    buttonFace(look, area, {.icon = iconName}).onlyOn(ArrowView::Resting);
    buttonFace(look, area.moved(0, 3), {.colour = colour::action, .icon = iconName})
        .onlyOn(ArrowView::Pressed);
    // The touch zone is separate from the look and larger, 86 by 212 around a face of 70 by 132.
    // Whoever arms the zone has to switch the look's view.
    touchZone(screen, name, area.inset(-8, -40));
}

}  // namespace

void layOutCaseChoice(Clip& screen) {
    backdrop(screen, "menu");
    titlePlate(screen, "", "Choose a Case", {420, 14, 440, 62});
    layOutPages(screen);
    for (Int button = 1; button <= entriesPerPage; ++button) {
        const Point centre = entryCentre(button);
        label(screen.add(numbered("hs", button)).at(centre), "hsx", "", footPlate.inset(12, 0),
              plain(19, colour::gold));
        // One zone for each position, whatever page is showing; which entry it opens is worked out
        // from the current page when it is released.
        touchZone(screen, numbered("gachabt", button), face.moved(centre.x, centre.y));
    }
    Clip& looks = screen.add("casebts");
    layOutArrow(screen, looks.add("topbt"), "viewprevbt", 48, "chevron-left");
    layOutArrow(screen, looks.add("bottombt"), "viewmorebt", 1232, "chevron-right");
}

}  // namespace mirakosu::gacha
