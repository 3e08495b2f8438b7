#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "shell/state/game_state.h"

namespace mirakosu {

// A field of the state, reached by its name.
struct Field {
    using Value = std::variant<std::monostate, Int, double, std::string>;

    std::string name;
    std::function<Value()> get;
    std::function<void(Int)> set;
};

// The 484 fields of the save record, in the order in which they are written.
std::vector<Field> savedFields(Progress& progress);

// The saved fields and all the others.
std::vector<Field> allFields(GameState& state);

// Nothing if none has that name.
const Field* findField(const std::vector<Field>& fields, std::string_view name);

}  // namespace mirakosu
