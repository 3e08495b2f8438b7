/*
 * Tries the input as both kinds of request form, independently, and checks that what is accepted
 * survives being written and read again.
 */
#include "data/transfer.h"
#include "fuzz/harness.h"

namespace mirakosu::fuzz {

void tryInput(std::string_view input) {
    if (const auto account = readRestoreForm(input)) {
        require(readRestoreForm(restoreForm(*account)) == account, "a number survives the trip");
    }
    if (const auto upload = readUploadForm(input)) {
        // value() throws if the rewritten form cannot be read, which is a finding too.
        const Upload again = readUploadForm(uploadForm(upload->account, upload->copy)).value();
        require(again.account == upload->account && again.copy == upload->copy,
                "an upload survives the trip");
    }
}

}  // namespace mirakosu::fuzz
