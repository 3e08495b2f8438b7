/*
 * Holds one table that describes every screen, and answers lookups in it by screen, by label and
 * by id. Stage::prepareFor() takes a row from it to decide which bars, highlight and fade a screen
 * gets. The searches go from the top, so where rows share a value the first one wins.
 */
#include "shell/screens.h"

#include <algorithm>
#include <array>

namespace mirakosu {
namespace {

using enum Screen;
using Id = ScreenId;

// The sets build on each other: 1 | 2 makes 3, the nav bar's 8 makes 11 and the top bar's 4 makes
// 15. Home spells its traits out because it lacks ResetsReturn.
constexpr unsigned fullPage = ResetsReturn | FadesIn;
constexpr unsigned tabbedPage = fullPage | HasNavBar;
constexpr unsigned framedPage = tabbedPage | HasTopBar;

// clang-format off
constexpr auto screenTable = std::to_array<ScreenRow>({
    {Boot,          "",            Id::Boot,          Tab::Unchanged, 0},
    {Load,          "loaddata",    Id::Load,          Tab::Unchanged, 0},
    {Title,         "main",        Id::Title,         Tab::Unchanged, 0},
    {Home,          "menu",        Id::Home,          Tab::Home,      FadesIn | HasNavBar | HasTopBar},
    {CaseChoice,    "choose",      Id::CaseChoice,    Tab::Gacha,     tabbedPage},
    {CapsuleGame,   "game",        Id::CapsuleGame,   Tab::Unchanged, FadesIn},
    {CapsuleRetry,  "retry",       std::nullopt,      Tab::Unchanged, 0},
    {MegaLobby,     "megagacha",   Id::MegaLobby,     Tab::Unchanged, fullPage},
    {MegaPullAgain, "resetgacha",  Id::MegaPullAgain, Tab::Unchanged, 0},
    {MegaPull,      "gachapull",   Id::MegaPull,      Tab::Unchanged, ResetsReturn},
    {Units,         "units",       Id::Units,         Tab::Units,     tabbedPage},
    {LevelUp,       "levelpage",   Id::LevelUp,       Tab::Unchanged, fullPage},
    {Collection,    "collection",  Id::Collection,    Tab::None,      tabbedPage},
    {Skills,        "hero",        Id::Skills,        Tab::Skills,    framedPage},
    {RaidStages,    "battlestage", Id::RaidStages,    Tab::Battle,    framedPage},
    {BattlePick,    "battlepick",  Id::BattleMenus,   Tab::Battle,    framedPage},
    {QuestList,     "grind",       Id::BattleMenus,   Tab::Battle,    framedPage},
    {QuestStages,   "grindpick",   Id::BattleMenus,   Tab::Battle,    framedPage},
    {EventIntro,    "",            Id::EventIntro,    Tab::Unchanged, framedPage},
    {EventPage,     "eventpage",   Id::EventPage,     Tab::Unchanged, framedPage},
    {SquadSelect,   "squadselect", Id::SquadSelect,   Tab::Battle,    framedPage},
    {Battle,        "battle",      Id::Battle,        Tab::Unchanged, fullPage},
});
// clang-format on

}  // namespace

const ScreenRow& rowOf(Screen screen) {
    // Dereferenced without an end check, which holds because each Screen value has its row. A new
    // value needs one too.
    return *std::ranges::find(screenTable, screen, &ScreenRow::screen);
}

std::optional<Screen> screenLabelled(std::string_view label) {
    const auto* row = std::ranges::find(screenTable, label, &ScreenRow::label);
    // Boot and EventIntro have empty labels, so without the first test an empty label would lead
    // to Boot.
    if (label.empty() || row == screenTable.end()) return std::nullopt;
    return row->screen;
}

bool hasTopBar(ScreenId id) {
    // Ids can repeat: three rows share BattleMenus, and one with the trait is enough. CapsuleRetry
    // has no id and so matches none.
    return std::ranges::any_of(
        screenTable, [id](const ScreenRow& row) { return row.id == id && row.has(HasTopBar); });
}

}  // namespace mirakosu
