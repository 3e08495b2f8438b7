#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

// What a program that libFuzzer drives has in common with the others. Each is a single file.
namespace mirakosu::fuzz {

// Each harness defines this. A crash or an exception is a finding.
void tryInput(std::string_view input);

inline void require(bool holds, const char* claim) {
    if (!holds) throw std::logic_error(claim);
}

}  // namespace mirakosu::fuzz

// NOLINTNEXTLINE(misc-definitions-in-headers): one file of each program includes this.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    mirakosu::fuzz::tryInput({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
