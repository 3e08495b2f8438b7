#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/number.h"

namespace mirakosu {

// The keys and values of a record, in the order in which they are written.
using Record = std::vector<std::pair<std::string, Int>>;

// The device's copy of the save record.
class Storage {
public:
    enum class Condition {
        Sound,      // also a new installation, whose record is empty
        Recovered,  // the record was damaged; this is the previous good copy
        Lost,       // the record was damaged and no good copy is left; this one is empty
    };

    struct Reading {
        Record record;
        Condition condition = Condition::Sound;
    };

    // How the device answered a write, in the terms that a player can act on.
    enum class Outcome {
        Taken,
        NoRoom,      // the disk or the user's share of it is full
        TooLarge,    // the record would be larger than the largest file allowed
        NotAllowed,  // the folder or the disk may not be written to
        DiskError,   // the disk failed to read or to write
        Refused,     // for any other reason
    };

    virtual ~Storage() = default;

    virtual Reading read() = 0;

    // Replaces the record whole. After a refusal or a crash the device holds either the old record
    // or the new one, never a mixture. A storage that writes later answers for the last write
    // that it finished.
    [[nodiscard]] virtual Outcome write(const Record& record) = 0;

    // Waits until every record written has reached the device. False if the last was refused. A
    // storage that writes at once has told that already.
    [[nodiscard]] virtual bool settle() { return true; }
};

}  // namespace mirakosu
