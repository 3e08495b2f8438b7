#pragma once

#include <string_view>

#include "data/codes.h"

namespace mirakosu {

// Stages 1 to 5 are those of the element of the same code.
constexpr Int raidStageCount = 6;
constexpr Int randomRaidStage = 6;
constexpr Int maxRaidLevel = 999;
// The level at which a stage earns its achievement.
constexpr Int raidMasterLevel = 51;

inline std::string_view raidStageName(Int stage) {
    return stage == randomRaidStage ? "Random" : nameOf(Element{stage});
}

}  // namespace mirakosu
