/*
 * Keeps scores and achievements in one map that is loaded once, raised in memory and written back
 * whole by flush.
 */
#include "standins/local_records.h"

#include <algorithm>
#include <utility>

namespace mirakosu::standins {
namespace {

std::string bestKey(const std::string& board) {
    // The prefixes keep a board and an achievement apart even if their identifiers are equal.
    return "best:" + board;
}

std::string unlockedKey(const std::string& achievement) {
    return "unlocked:" + achievement;
}

}  // namespace

LocalRecords::LocalRecords(Storage& storage) : storage_(storage) {
    const Record record = storage_.read().record;
    values_.insert(record.begin(), record.end());
}

Int LocalRecords::best(const std::string& board) const {
    const auto entry = values_.find(bestKey(board));
    return entry != values_.end() ? entry->second : 0;
}

bool LocalRecords::unlocked(const std::string& achievement) const {
    return values_.contains(unlockedKey(achievement));
}

void LocalRecords::submit(const std::string& board, Int score) {
    raise(bestKey(board), score);
}

void LocalRecords::unlock(const std::string& achievement) {
    raise(unlockedKey(achievement), 1);
}

void LocalRecords::flush() {
    // The flag is lowered as it is read, so a flush with nothing new writes nothing.
    if (std::exchange(changed_, false))
        refused_ = storage_.write({values_.begin(), values_.end()}) != Storage::Outcome::Taken;
}

void LocalRecords::raise(const std::string& key, Int value) {
    Int& kept = values_[key];
    // With 500 kept, a score of 300 changes nothing, yet after a refused write it still marks the
    // records for another try.
    changed_ = changed_ || refused_ || value > kept;
    kept = std::max(kept, value);
}

}  // namespace mirakosu::standins
