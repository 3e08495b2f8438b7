/*
 * Keeps the save record in memory as key and number pairs and moves progress in and out of it
 * through the field list of savedFields(). open() must come first, since it replaces `record_`
 * with what the device held. save() and reset() change the copy before any write, so a refused
 * write loses nothing here and can be repeated.
 */
#include "shell/save_record.h"

#include <algorithm>

#include "shell/state/fields.h"

namespace mirakosu {
namespace {

// The one key that is loaded even from a record that holds no progress.
constexpr std::string_view slotKey = "saveslot1";

}  // namespace

std::vector<std::string> SaveRecord::keys() {
    Progress progress = Progress::newGame();
    std::vector<std::string> names;
    for (const Field& field : savedFields(progress)) names.push_back(field.name);
    return names;
}

Storage::Condition SaveRecord::open() {
    if (open_) return Storage::Condition::Sound;

    Storage::Reading reading = storage_.read();
    record_ = std::move(reading.record);
    open_ = true;
    return reading.condition;
}

bool SaveRecord::isUsed() const {
    return std::ranges::any_of(record_, [](const auto& entry) {
        return entry.first == useKey && SaveUse{entry.second} == SaveUse::Used;
    });
}

Progress SaveRecord::load() const {
    Progress progress = Progress::newGame();
    const std::vector<Field> fields = savedFields(progress);
    const bool used = isUsed();
    for (const auto& [key, value] : record_) {
        // An unused record still yields its slot key, while its other entries are passed over.
        if (!used && key != slotKey) continue;
        // A key that matches no field is ignored.
        if (const Field* field = findField(fields, key)) field->set(value);
    }
    return progress;
}

Storage::Outcome SaveRecord::save(Progress progress) {
    record_.clear();
    for (const Field& field : savedFields(progress)) {
        const Field::Value value = field.get();
        // A value of another type gets no entry, so a later load leaves that field at its default.
        if (const Int* whole = std::get_if<Int>(&value)) record_.emplace_back(field.name, *whole);
    }
    return flush();
}

void SaveRecord::reset() {
    for (auto& [key, value] : record_) {
        // Without an entry under this key nothing is left to write, yet the reset still counts.
        if (key != useKey) continue;
        value = number(SaveUse::Fresh);
        resetUnwritten_ = true;
    }
    ++resets_;
}

Storage::Outcome SaveRecord::flushReset() {
    return resetUnwritten_ ? flush() : Storage::Outcome::Taken;
}

Storage::Outcome SaveRecord::flush() {
    const Storage::Outcome outcome = storage_.write(record_);
    // A refused write keeps the mark, so flushReset() tries again. A save that is taken clears it
    // too.
    if (outcome == Storage::Outcome::Taken) resetUnwritten_ = false;
    return outcome;
}

}  // namespace mirakosu
