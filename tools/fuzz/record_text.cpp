#include "platform/desktop/device/record_text.h"

#include "fuzz/harness.h"

namespace mirakosu::fuzz {

// Tries the input as a whole file, and again with the checksum that gets it past the first check.
void tryInput(std::string_view input) {
    desktop::parseRecord(input);

    const auto record = desktop::parseRecord(desktop::withChecksum(input));
    require(record.has_value(), "a text with the right checksum is read");
    require(desktop::parseRecord(desktop::recordText(*record)) == record,
            "what was read can be written and read again");
}

}  // namespace mirakosu::fuzz
