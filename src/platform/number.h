#pragma once

#include <cstdint>
#include <type_traits>

namespace mirakosu {

// Every whole number of the game. HP and damage need all 64 bits.
using Int = std::int64_t;

// The number behind a code, as saves, views and the wire know it.
template <typename Code>
requires std::is_enum_v<Code>
constexpr Int number(Code code) {
    return static_cast<Int>(code);
}

}  // namespace mirakosu
