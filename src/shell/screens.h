#pragma once

#include <optional>
#include <string_view>

#include "shell/state/shell_state.h"

namespace mirakosu {

enum class Screen {
    Boot,
    Load,
    Title,
    Home,
    CaseChoice,
    CapsuleGame,
    CapsuleRetry,
    MegaLobby,
    MegaPullAgain,
    MegaPull,
    Units,
    LevelUp,
    Collection,
    Skills,
    RaidStages,
    BattlePick,
    QuestList,
    QuestStages,
    EventIntro,
    EventPage,
    SquadSelect,
    Battle,
};

// The views of the nav bar's highlight.
enum class Tab : Int { Unchanged, Home, Units, Gacha, Battle, Skills, None };

// What a screen's entry has in common with others.
enum ScreenTrait : unsigned {
    ResetsReturn = 1U << 0U,
    FadesIn = 1U << 1U,
    HasTopBar = 1U << 2U,
    HasNavBar = 1U << 3U,
};

struct ScreenRow {
    Screen screen;
    std::string_view label;  // empty for a screen that no go-to leads to
    std::optional<ScreenId> id;
    Tab tab;
    unsigned traits;

    [[nodiscard]] bool has(ScreenTrait trait) const { return (traits & trait) != 0; }
};

const ScreenRow& rowOf(Screen screen);
std::optional<Screen> screenLabelled(std::string_view label);
bool hasTopBar(ScreenId id);

}  // namespace mirakosu
