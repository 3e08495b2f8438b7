#pragma once

#include <chrono>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace mirakosu {

// Slows the guessing of account numbers: an address that misses 20 times in a minute is barred
// for five. Any thread may call.
class MissLimiter {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr std::size_t missLimit = 20;
    static constexpr std::chrono::seconds window{60};
    static constexpr std::chrono::seconds penalty{300};

    // Beyond this many addresses, the one whose last miss is oldest is forgotten.
    static constexpr std::size_t capacity = 10'000;

    [[nodiscard]] bool bars(const std::string& address, Clock::time_point now);

    // Counts a miss. False if the address was barred already.
    bool allowMiss(const std::string& address, Clock::time_point now);

private:
    struct Record {
        std::string address;
        std::vector<Clock::time_point> misses;
        Clock::time_point barredUntil = Clock::time_point::min();
    };

    Record& touch(const std::string& address);

    std::mutex mutex_;
    std::list<Record> records_;  // the oldest last miss first
    std::unordered_map<std::string, std::list<Record>::iterator> byAddress_;
};

}  // namespace mirakosu
