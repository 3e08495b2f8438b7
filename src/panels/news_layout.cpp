/*
 * Draws the news dialog: an index of four banners, a story page for each, and a back button that
 * they share. The `items` table supplies the text, unit and colour for both a banner and its
 * story. A story is built in two steps: `layOutStory` draws the common part, then a function from
 * the `extras` table fills the strip left at the bottom. The button names are the ones that
 * `installNews` and its helpers look up.
 */
#include "panels/news_layout.h"

#include "data/cases.h"
#include "panels/showcase.h"
#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::panels {
namespace {

using namespace ui;

constexpr Rect frame{140, 66, 1000, 624};
constexpr Rect actionArea{796, 600, 320, 68};

struct Item {
    const char* kind;
    const char* headline;
    const char* teaser;
    const char* story;
    Int unit;
    Colour colour;
};

// The order is shared with `NewsView` and with `extras` in `layOutNews`, so an entry that moves
// here must move in all three. The first entry has to stay the one about `announcedCase`.
constexpr Item items[newsItemCount] = {
    {"New Case", "Neutral Hope has arrived!", "Ten calm hearts, three of them Mega Rare",
     "Pilgrims, stargazers and paper cranes have come to keep you company. All ten are Neutral, so "
     "no element can catch them off guard. Every game gives you ten free spins!",
     170, Colour::rgb(0x6f7fe0)},
    {"Event", "Chocolate Festival", "Sweet treats make strong units",
     "Capsule games, the Mega Gacha and the Event Quest all pay chocolates, and chocolates buy "
     "levels for your favourite units. Tap the Event banner at home to join the parade!",
     180, Colour::rgb(0x1fae8e)},
    {"Battle Tips", "Know your elements", "Bring the right squad and hit twice as hard",
     "A unit deals double damage to the element that it beats, and only half to the one that beats "
     "it. Light and Darkness are rivals: each hits the other twice as hard.",
     37, Colour::rgb(0xf0732e)},
    {"Community", "Come and say hello!", "Share your luckiest pulls with us",
     "Show off your best squad, swap raid tactics and be the first to hear about new cases. Our "
     "community page opens in your browser, and your game will wait right here.",
     68, Colour::rgb(0xe84f9e)},
};

void layOutIndex(Clip& page) {
    for (Int place = 0; place < newsItemCount; ++place) {
        const Item& item = items[place];
        // Two columns by two rows: places 0 and 1 go on top, 2 and 3 below. Place 2, for instance,
        // lands at (164, 358).
        const Rect area{place % 2 == 0 ? 164.0 : 648.0, place < 2 ? 118.0 : 358.0, 468, 226};
        const Colour deep = colour::darker(item.colour, 0.8);
        // Button names count from 1 while places count from 0, to agree with `viewOfNewsItem`.
        // What goes inside is measured from the banner's centre, hence the negative positions.
        Clip& inside =
            unitBanner(page, scene::numbered("bt", place + 1), area, item.unit, item.colour);
        tag(inside, "", item.kind, {-212, -92, 136, 30}, colour::danger);
        label(inside, "", item.headline, {-210, -54, 240, 88},
              left(wrapping(heading(32, colour::white, deep))));
        label(inside, "", item.teaser, {-210, 38, 216, 56},
              left(wrapping(outlined(19, colour::cream, deep))));
    }
    label(page, "", "Tap a story to read more", {616, 600, 496, 68}, right(caption(20)));
}

void layOutStory(Clip& page, const Item& item) {
    showcase(page, {164, 118, 380, 466}, item.unit, item.colour);
    tag(page, "", item.kind, {568, 124, 144, 32}, colour::danger);
    label(page, "", item.headline, {568, 162, 548, 58}, left(heading(38)));
    box(page, {568, 228, 548, 212}, 18, colour::cream);
    label(page, "", item.story, {590, 238, 504, 192}, left(wrapping(caption(23, colour::ink))));
    // Left empty here, because the story's extra draws in this strip, from y 454 to 584.
    well(page, {568, 454, 548, 130});
}

// Portraits are 84 wide at steps of 105, so five run from 590 to 1094, within the strip that ends
// at 1116. A sixth would stick out.
void layOutPortraits(Clip& page, const std::vector<Int>& units) {
    double x = 590;
    for (const Int unit : units) {
        framedPortrait(page, "", {x, 480, 84, 84}).show(unit);
        x += 105;
    }
}

void layOutNewCase(Clip& page) {
    std::vector<Int> rarest;
    // Starts at prize 6, so a case of ten gives five portraits, as many as the strip holds.
    for (Int prize = 6; prize <= prizesPerCase; ++prize)
        rarest.push_back(unitOfPrize(announcedCase, prize));
    layOutPortraits(page, rarest);
    button(page, "opencasebt", actionArea, {colour::action, "Play now", "gacha"});
}

void layOutEvent(Clip& page) {
    constexpr std::pair<const char*, const char*> stops[] = {
        {"gacha", "Play"}, {"chocolate", "Collect"}, {"level-up", "Level up"}};
    double x = 662;
    for (const auto& [iconName, words] : stops) {
        // Skips the arrow ahead of the first stop; the others sit halfway between icons that are
        // 180 apart.
        if (x > 662) icon(page, "arrow-right", {x - 90, 506}, 40);
        icon(page, iconName, {x, 504}, 72);
        label(page, "", words, {x - 70, 544, 140, 30}, plain(20));
        x += 180;
    }
}

void layOutElements(Clip& page) {
    using enum Element;
    // Water stands at both ends to close the circle, which gives three pairs with a chevron midway
    // in each.
    constexpr Element round[] = {Water, Fire, Earth, Water};
    for (int place = 0; place < 4; ++place) {
        const double x = 616 + 90.0 * place;
        elementIcon(page, "", {x, 504}, 58).show(round[place]);
        if (place > 0) icon(page, "chevron-right", {x - 45, 504}, 28);
    }
    elementIcon(page, "", {976, 504}, 58).show(Light);
    icon(page, "battle", {1023, 504}, 34);
    elementIcon(page, "", {1070, 504}, 58).show(Darkness);
    label(page, "", "Each beats the next", {590, 544, 322, 30}, plain(20));
    label(page, "", "Rivals", {946, 544, 154, 30}, plain(20));
}

void layOutCommunity(Clip& page) {
    layOutPortraits(page, {51, 89, 93, 106, 111});
    button(page, "openbt", actionArea, {colour::secondary, "Visit our page", "share"});
}

// On the index it is lit like the current tab.
void layOutBackButton(Clip& pages) {
    constexpr Rect area{164, 600, 240, 68};
    // The touch zone is separate from the look, so the face can sink by 3 while held and the area
    // that takes the press stays put.
    Clip& back = touchZone(pages, "backbt", area);
    Clip& look = pages.add("backx");
    buttonFace(look, area, {colour::navigation, "All News", "arrow-left"});
    Clip& lit = buttonFace(look, area, {colour::action, "All News", "news"});
    pages.onView([&lit](Int view) { lit.visible = NewsView{view} == NewsView::Index; });
    look.animate(look, Channel::Y, {{1, 0}, {2, 3}});
    back.onHold = [&look](bool held) { look.show(held ? 2 : 1); };
}

}  // namespace

void layOutNews(Clip& page) {
    constexpr void (*extras[newsItemCount])(Clip&) = {layOutNewCase, layOutEvent, layOutElements,
                                                      layOutCommunity};
    Clip& card = dialog(page, frame, "News");
    Clip& pages = card.add("news").page(NewsView::Index, layOutIndex);
    for (Int place = 0; place < newsItemCount; ++place) {
        // Place and function are copied into the builder, so it does not depend on the loop
        // variable or the local table if it runs later.
        pages.page(viewOfNewsItem(place + 1), [place, layOutExtras = extras[place]](Clip& story) {
            layOutStory(story, items[place]);
            layOutExtras(story);
        });
    }
    layOutBackButton(pages);
    closeButton(card, "closebt", frame);
}

}  // namespace mirakosu::panels
