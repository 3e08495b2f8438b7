#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "data/codes.h"
#include "data/quests.h"

namespace mirakosu {

constexpr Int stagesPerQuest = 5;
constexpr Int opponentsPerStage = 3;

// Its rarity and element are its own, and need not be those of the unit that it looks like.
struct Opponent {
    Int unit;
    Rarity rarity;
    Element element;
};

constexpr Int opponentHp(Int level, Rarity rarity) {
    return level * number(rarity) * 5000;
}

constexpr Int opponentHit(Int level, Rarity rarity) {
    return level * number(rarity) * 30;
}

// In fighting order.
using Opponents = std::array<Opponent, opponentsPerStage>;

struct QuestStage {
    Int portrait;  // the unit that stands for the stage
    std::string_view name;
    Int level;       // of all three opponents
    Int experience;  // before any boost
    Opponents opponents;
};

// What a stage pays the first time that it is cleared.
constexpr Int firstClearGems(QuestId quest) {
    return quest == eventQuest ? 25 : 1;
}

// Nothing if there is no such quest or stage.
std::optional<QuestStage> questStage(QuestId quest, Int stage);

}  // namespace mirakosu
