/*
 * Feeds a GuessLimiter made-up times, so that hours pass without waiting. allowGuess counts a
 * guess and says whether it is let through; bars tells whether an address is held up.
 */
#include "server/guess_limiter.h"

#include <vector>

#include <gtest/gtest.h>

namespace mirakosu {
namespace {

using namespace std::chrono_literals;

constexpr GuessLimiter::Clock::time_point start{};

// At 301 s the guesses still in the window are 18 + 1 + 1 = 20, which starts the bar. It runs 300
// s from that twentieth guess, to 601 s, not from the refused one at 302 s.
TEST(GuessLimiter, BarsTwentyGuessesWithinFiveMinutesForFiveMore) {
    GuessLimiter limiter;
    limiter.allowGuess("a", start);
    for (int guess = 0; guess < 18; ++guess) limiter.allowGuess("a", start + 299s);
    EXPECT_TRUE(limiter.allowGuess("a", start + 300s));  // the first has lapsed
    EXPECT_TRUE(limiter.allowGuess("a", start + 301s));
    EXPECT_FALSE(limiter.allowGuess("a", start + 302s));
    EXPECT_TRUE(limiter.bars("a", start + 600s));
    EXPECT_FALSE(limiter.bars("a", start + 601s));
}

// Whatever its pace, a guesser gets no more than four numbers a minute, and one slower than that
// is never held up.
TEST(GuessLimiter, AnswersNoMoreThanTwentyGuessesInAnyFiveMinutes) {
    // At 15 s apart, twenty guesses take 285 s and bring the bar; at 16 s they take 304 s and
    // never do.
    const std::pair<std::chrono::seconds, bool> paces[] = {
        {1s, false}, {4s, false}, {15s, false}, {16s, true}};
    for (const auto& [gap, answersAll] : paces) {
        GuessLimiter limiter;
        std::vector<GuessLimiter::Clock::time_point> answered;
        for (auto now = start; now < start + 1h; now += gap) {
            if (limiter.allowGuess("a", now)) answered.push_back(now);
        }
        for (std::size_t guess = 0; guess + 20 < answered.size(); ++guess) {
            ASSERT_GE(answered[guess + 20] - answered[guess], 300s) << gap.count();
        }
        EXPECT_EQ(answered.size() == static_cast<std::size_t>(1h / gap), answersAll) << gap.count();
    }
}

TEST(GuessLimiter, ForgetsTheOldestAddressWhenFull) {
    GuessLimiter limiter;
    for (int guess = 0; guess < 20; ++guess) limiter.allowGuess("a", start);
    // Together with "a" these fill the limiter exactly, so the next address pushes out "a", bar
    // included.
    for (std::size_t other = 1; other < GuessLimiter::capacity; ++other) {
        limiter.allowGuess(std::to_string(other), start);
    }
    EXPECT_TRUE(limiter.bars("a", start));
    limiter.allowGuess("one more", start);
    EXPECT_FALSE(limiter.bars("a", start));
}

}  // namespace
}  // namespace mirakosu
