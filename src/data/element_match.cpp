#include "data/element_match.h"

#include <array>

namespace mirakosu {
namespace {

// clang-format off
constexpr std::array<std::array<double, elementCount>, elementCount> ElementMultiplierTable{{
//  against Water  Earth  Fire  Light  Darkness  Neutral
    {       1,     0.5,   2,    1,     1,        1},  // Water
    {       2,     1,     0.5,  1,     1,        1},  // Earth
    {       0.5,   2,     1,    1,     1,        1},  // Fire
    {       1,     1,     1,    1,     2,        1},  // Light
    {       1,     1,     1,    2,     1,        1},  // Darkness
    {       1,     1,     1,    1,     1,        1},  // Neutral
}};
// clang-format on

}  // namespace

double elementMultiplier(Element unit, Element opponent) {
    return ElementMultiplierTable.at(number(unit) - 1).at(number(opponent) - 1);
}

}  // namespace mirakosu
