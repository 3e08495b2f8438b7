/*
 * Writes the files that the fuzz harnesses start from: one finished-tutorial progress is encoded
 * as a save, as a restore reply and as request forms, and each text goes into the folder of the
 * harness that reads it.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "data/transfer.h"
#include "drive/memory_device.h"
#include "panels/save_copy.h"
#include "platform/desktop/device/record_text.h"
#include "shell/save_record.h"

namespace mirakosu::fuzz {
namespace {

// Goes through SaveRecord and a storage in memory, so the text has the fields of a real save. The
// text is empty if the save is not taken.
std::string saveText(const Progress& progress) {
    drive::MemoryStorage storage;
    const bool saved = SaveRecord(storage).save(progress) == Storage::Outcome::Taken;
    return saved ? desktop::recordText(storage.stored.record) : "";
}

// Gives each harness sound inputs to start from: no fuzzer would guess 363 field names.
void writeSamples(const std::filesystem::path& corpus) {
    Progress progress = Progress::newGame();
    progress.tutorial = finishedTutorial;
    const TransferFieldSet copy = panels::copyOf(progress);
    // The part before the slash is the folder: with the corpus "seeds", the first text lands in
    // seeds/record_text/save.
    const std::pair<const char*, std::string> samples[] = {
        {"record_text/save", saveText(progress)},
        {"saved_game/save", saveText(progress)},
        {"restore_reply/success", restoreReply(copy)},
        {"restore_reply/failure", restoreReply(std::nullopt)},
        {"server_request/upload", uploadForm(firstAccountNumber, copy)},
        {"server_request/restore", restoreForm(firstAccountNumber)},
    };
    for (const auto& [name, text] : samples) {
        // A folder that exists already is no error, which matters for the second sample of a
        // harness.
        std::filesystem::create_directories((corpus / name).parent_path());
        std::ofstream(corpus / name) << text;
    }
}

}  // namespace
}  // namespace mirakosu::fuzz

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: fuzz-samples FOLDER\n";
        return 1;
    }
    mirakosu::fuzz::writeSamples(argv[1]);
}
