#pragma once

#include <chrono>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace mirakosu {

// Slows the guessing of account numbers: an address that guesses 20 times within five minutes is
// barred for five, so that it tries no more than 20 numbers in any five minutes. Any thread may
// call.
class GuessLimiter {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr std::size_t guessLimit = 20;
    static constexpr std::chrono::seconds window{300};
    static constexpr std::chrono::seconds penalty{300};

    // Beyond this many addresses, the one whose last guess is oldest is forgotten.
    static constexpr std::size_t capacity = 10'000;

    [[nodiscard]] bool bars(const std::string& address, Clock::time_point now);

    // Counts a guess. False if the address was barred already.
    bool allowGuess(const std::string& address, Clock::time_point now);

private:
    struct Record {
        std::string address;
        std::vector<Clock::time_point> guesses;
        Clock::time_point barredUntil = Clock::time_point::min();
    };

    Record& touch(const std::string& address);

    std::mutex mutex_;
    std::list<Record> records_;  // the oldest last guess first
    std::unordered_map<std::string, std::list<Record>::iterator> byAddress_;
};

}  // namespace mirakosu
