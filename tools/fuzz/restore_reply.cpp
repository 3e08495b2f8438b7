/*
 * Feeds raw input to the reader of restore replies; input that it rejects ends the try without a
 * finding.
 */
#include "data/transfer.h"
#include "fuzz/harness.h"

namespace mirakosu::fuzz {

void tryInput(std::string_view input) {
    const auto reply = readRestoreReply(input);
    if (!reply) return;

    require(reply->copy.has_value() == (reply->result == RestoreResult::Success),
            "a copy comes with success, and with nothing else");
    // Only the copy is compared, as restoreReply() takes nothing else.
    require(readRestoreReply(restoreReply(reply->copy)).value().copy == reply->copy,
            "what was read can be written and read again");
}

}  // namespace mirakosu::fuzz
