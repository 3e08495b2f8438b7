/*
 * Checks on made-up times that a MissLimiter bars an address after twenty misses within a minute,
 * and what it forgets when full.
 */
#include "server/miss_limiter.h"

#include <gtest/gtest.h>

namespace mirakosu {
namespace {

using namespace std::chrono_literals;

constexpr MissLimiter::Clock::time_point start{};

// The twentieth miss still in the window comes at 61 s and bars the address for 300 s, to 361 s.
TEST(MissLimiter, BarsTwentyMissesInAnyMinuteForAWhile) {
    MissLimiter limiter;
    limiter.allowMiss("a", start);
    for (int miss = 0; miss < 18; ++miss) limiter.allowMiss("a", start + 59s);
    EXPECT_TRUE(limiter.allowMiss("a", start + 60s));  // the first has lapsed
    EXPECT_TRUE(limiter.allowMiss("a", start + 61s));
    EXPECT_FALSE(limiter.allowMiss("a", start + 62s));
    EXPECT_TRUE(limiter.bars("a", start + 360s));
    EXPECT_FALSE(limiter.bars("a", start + 361s));
}

TEST(MissLimiter, ForgetsTheOldestAddressWhenFull) {
    MissLimiter limiter;
    for (int miss = 0; miss < 20; ++miss) limiter.allowMiss("a", start);
    // With "a" these fill it to capacity; one more address costs "a" its bar.
    for (std::size_t other = 1; other < MissLimiter::capacity; ++other) {
        limiter.allowMiss(std::to_string(other), start);
    }
    EXPECT_TRUE(limiter.bars("a", start));
    limiter.allowMiss("one more", start);
    EXPECT_FALSE(limiter.bars("a", start));
}

}  // namespace
}  // namespace mirakosu
