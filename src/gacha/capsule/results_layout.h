#pragma once

#include "data/cases.h"
#include "ui/theme.h"

namespace mirakosu::gacha {

struct ResultsButton {
    const char* name;
    const char* words;
    const char* icon;
    scene::Colour colour;
    double x;
    double width;
};

// In the order of the views of `bthigh`, which marks one of them.
// clang-format off
constexpr ResultsButton resultsButtons[] = {
    {"menubt",        "Home",        "home",   ui::colour::navigation,  44, 174},
    {"unitsbt",       "Units",       "units",  ui::colour::navigation, 228, 174},
    {"casebt",        "Cases",       "gacha",  ui::colour::navigation, 412, 174},
    {"battlebt",      "Battle",      "battle", ui::colour::navigation, 596, 174},
    {"leaderboardbt", "Leaderboard", "trophy", ui::colour::secondary,  780, 246},
    {"retrybt",       "Retry",       "retry",  ui::colour::action,    1036, 200},
};
// clang-format on
constexpr Int noResultsButton = std::ssize(resultsButtons) + 1;

// View 1 is closed; playing it from view 2 opens it.
void layOutResults(scene::Clip& results, const Case& row);

}  // namespace mirakosu::gacha
