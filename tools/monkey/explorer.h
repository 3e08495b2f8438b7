#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>

#include "monkey/dice.h"
#include "shell/game.h"

namespace mirakosu::monkey {

// How often each control that was ever on show has been chosen, by its whole path.
using Tally = std::map<std::string, Int>;
using Coverage = std::map<Screen, Tally>;

struct Target {
    Clip& control;
    scene::Point point;
    std::string_view path;  // lasts as long as the explorer
};

// Chooses among the controls that a touch reaches, with a taste for those it has tried least.
class Explorer {
public:
    explicit Explorer(Dice& dice) : dice_(dice) {}

    // Nothing if no control can be reached, apart from those whose path has a shunned ending.
    std::optional<Target> choose(Game& game, std::span<const std::string_view> shunned = {});

    [[nodiscard]] const Coverage& coverage() const { return coverage_; }

private:
    Dice& dice_;
    Coverage coverage_;
};

}  // namespace mirakosu::monkey
