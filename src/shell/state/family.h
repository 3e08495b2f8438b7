#pragma once

#include <array>
#include <cstddef>

#include "platform/number.h"

namespace mirakosu {

// A numbered run of fields, counted from 1: c[17] is the field `c17`. A number outside the run
// throws.
template <typename T, std::size_t Size>
class Family {
public:
    static constexpr Int size = Size;

    Family() = default;
    explicit Family(const T& all) { fill(all); }

    static constexpr bool has(Int member) { return member >= 1 && member <= size; }

    T& operator[](Int member) { return members_.at(member - 1); }
    const T& operator[](Int member) const { return members_.at(member - 1); }

    void fill(const T& all) { members_.fill(all); }

    auto begin() { return members_.begin(); }
    auto end() { return members_.end(); }
    [[nodiscard]] auto begin() const { return members_.begin(); }
    [[nodiscard]] auto end() const { return members_.end(); }

private:
    std::array<T, Size> members_{};
};

}  // namespace mirakosu
