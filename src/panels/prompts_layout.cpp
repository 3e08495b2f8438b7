/*
 * Draws five small dialogs in one shape: a unit at the left, an inset at the top right, words
 * below it and one or two buttons. `prompt` builds the shared part and returns its card, to which
 * the caller adds the inset's content, the buttons and, for happy news, confetti. The button names
 * are the ones that the panels' scripts look up.
 */
#include "panels/prompts_layout.h"

#include "data/gem_rewards.h"
#include "panels/showcase.h"
#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/widgets.h"

namespace mirakosu::panels {
namespace {

using namespace ui;

constexpr Rect frame{230, 150, 820, 440};
// The pair spans the inset's width, 556 to 1024, with 16 between them; the single button is
// centred under it at 790.
constexpr Rect firstOfTwo{556, 488, 226, 76};
constexpr Rect secondOfTwo{798, 488, 226, 76};
constexpr Rect onlyButton{650, 488, 280, 76};
constexpr Rect inset{556, 200, 468, 124};

// A unit at the left says a few words; the inset above them and the buttons are the caller's.
Clip& prompt(Clip& page, const char* title, Int unit, Colour ground, const std::string& words) {
    Clip& card = dialog(page, frame, title);
    showcase(card, {254, 200, 280, 366}, unit, ground);
    well(card, inset);
    label(card, "", words, {556, 334, 468, 142}, wrapping(plain(24)));
    return card;
}

// Returns the label so that a caller can shift it. A name is needed only where the text is set
// later, as for `ticketsg`.
Clip& insetLine(Clip& card, const char* iconName, const std::string& name, const std::string& words,
                const TextStyle& style) {
    const Point emblem{inset.x + 96, inset.centre().y};
    glow(card, emblem, 62, colour::white.faded(0.5));
    bob(icon(card, iconName, emblem, 92), 3);
    return label(card, name, words, {inset.x + 164, inset.y + 12, 284, 100}, left(style));
}

void celebrate(Clip& card) {
    // One stream crosses the frame's left edge at 230, and the other starts at its right edge,
    // 1050.
    drift(card, "effects/confetti", {130, 90, 320, 540}, 10, colour::gold);
    drift(card, "effects/confetti", {1050, 120, 90, 500}, 5, colour::pink);
}

}  // namespace

void layOutRatePrompt(Clip& page) {
    Clip& card =
        prompt(page, "Having fun?", 68, colour::pink,
               "Ratings help new players find us!\nVisit our store page, and " +
                   std::to_string(ratingRewardGems) + " gems will be waiting when you're back.");
    for (int star = 0; star < 5; ++star) {
        // The centres run from 622 to 958, evenly about the inset's middle at 790. The last
        // argument differs for each star, from 50 to 66, so that they do not bob alike.
        bob(icon(card, "star", {inset.x + 66 + 84 * star, inset.centre().y}, 76), 4, 50 + 4 * star);
    }
    button(card, "laterbt", firstOfTwo, {colour::navigation, "Later"});
    button(card, "gobt", secondOfTwo, {colour::action, "Rate", "star"});
}

void layOutRateThanks(Clip& page) {
    Clip& card = prompt(page, "Thank you!", 68, colour::pink,
                        "You made our day! These gems are yours. May all your capsules sparkle.");
    insetLine(card, "gem", "", "+" + std::to_string(ratingRewardGems), heading(68));
    button(card, "closebt", onlyButton, {colour::action, "Yay!"});
    celebrate(card);
}

void layOutTicketNotice(Clip& page) {
    Clip& card = prompt(page, "Welcome Gift", 130, colour::secondary,
                        "A gift of gems to get you started!\nTry them in the Mega Gacha, "
                        "where one pull brings twenty units.");
    // Lowered by 12 to make room for the caption above it. The text stays empty until the notice
    // opens and the gem total is filled in.
    insetLine(card, "gem", "ticketsg", "", heading(68)).y += 12;
    label(card, "", "You now have", {inset.x + 166, inset.y + 8, 282, 28}, left(caption()));
    button(card, "claimticketsbt", onlyButton, {colour::action, "Claim"});
    celebrate(card);
}

void layOutResetConfirm(Clip& page) {
    Clip& card = prompt(page, "Reset Game", 106, colour::danger,
                        "All your units, gems, levels and progress will be erased, and a new game "
                        "will begin. This cannot be undone.");
    insetLine(card, "warning", "", "Start over?", heading(44));
    button(card, "nobt", firstOfTwo, {colour::navigation, "Keep"});
    button(card, "yesbt", secondOfTwo, {colour::danger, "Erase"});
}

void layOutExitConfirm(Clip& page) {
    Clip& card = prompt(page, "Exit Game", 111, colour::secondary,
                        "Your squad will keep your seat warm. Come back soon!");
    insetLine(card, "exit", "", "Leaving?", heading(44));
    // Both confirm dialogs are pages of one clip, so the 2 keeps these names apart from `nobt` and
    // `yesbt` on the reset page.
    button(card, "nobt2", firstOfTwo, {colour::navigation, "Stay"});
    button(card, "yesbt2", secondOfTwo, {colour::danger, "Exit"});
}

}  // namespace mirakosu::panels
