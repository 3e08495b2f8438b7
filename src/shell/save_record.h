#pragma once

#include <string>
#include <vector>

#include "platform/storage.h"
#include "shell/state/progress.h"

namespace mirakosu {

// The open save record. It is read from the device once; from then on this copy is the record, and
// it holds every change whether or not the device has taken it.
class SaveRecord {
public:
    explicit SaveRecord(Storage& storage) : storage_(storage) {}

    // The keys that a record of this game holds, one for each saved field.
    [[nodiscard]] static std::vector<std::string> keys();
    // The key that tells whether a record holds progress. Every record that the game writes holds
    // a number under it.
    static constexpr char useKey[] = "firsttime";

    // Reads the device the first time, and tells how it found the record. Later calls find it
    // sound.
    Storage::Condition open();
    [[nodiscard]] bool isOpen() const { return open_; }

    // Whether it holds progress: not on a new installation, and not after a reset.
    [[nodiscard]] bool isUsed() const;

    // The stored progress of a used record, else a new game. A missing key keeps its default.
    [[nodiscard]] Progress load() const;

    // Writes all of the progress. Answers how the device took it, or, for a device that writes
    // later, how it took the last write that it finished.
    [[nodiscard]] Storage::Outcome save(Progress progress);
    // Waits until what was written has reached the device. False if it refused the last of it.
    [[nodiscard]] bool settle() { return storage_.settle(); }

    // Marks the record as holding no progress, without writing to the device.
    void reset();
    // How many resets this run has seen: an errand begun under another count was another save's.
    [[nodiscard]] Int resets() const { return resets_; }
    // Lets a reset reach the device, if no save has done so since.
    [[nodiscard]] Storage::Outcome flushReset();

private:
    [[nodiscard]] Storage::Outcome flush();

    Storage& storage_;
    Record record_;
    bool open_ = false;
    Int resets_ = 0;
    bool resetUnwritten_ = false;
};

}  // namespace mirakosu
