/*
 * Keeps a record per address in a list, with a map to its place there, both under one mutex.
 * Looking with bars() changes nothing, while allowGuess() moves the record to the back even when
 * it refuses.
 */
#include "server/guess_limiter.h"

namespace mirakosu {

bool GuessLimiter::bars(const std::string& address, Clock::time_point now) {
    const std::scoped_lock lock(mutex_);
    const auto known = byAddress_.find(address);
    return known != byAddress_.end() && now < known->second->barredUntil;
}

bool GuessLimiter::allowGuess(const std::string& address, Clock::time_point now) {
    const std::scoped_lock lock(mutex_);
    Record& record = touch(address);
    if (now < record.barredUntil) return false;

    std::erase_if(record.guesses, [&](Clock::time_point guess) { return now - guess >= window; });
    record.guesses.push_back(now);
    // The twentieth guess is still allowed. Made at second 100, it bars until 400, when all twenty
    // have left the window.
    if (record.guesses.size() >= guessLimit) record.barredUntil = now + penalty;
    return true;
}

// The address's record, made if need be, as the last to be forgotten.
GuessLimiter::Record& GuessLimiter::touch(const std::string& address) {
    if (const auto known = byAddress_.find(address); known != byAddress_.end()) {
        // Splicing keeps iterators valid, so the map needs no change.
        records_.splice(records_.end(), records_, known->second);
        return records_.back();
    }
    if (records_.size() == capacity) {
        byAddress_.erase(records_.front().address);
        records_.pop_front();
    }
    byAddress_[address] = records_.insert(records_.end(), Record{address});
    return records_.back();
}

}  // namespace mirakosu
