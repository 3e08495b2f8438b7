/*
 * Keeps the notes twice: the whole script in a file when a folder is named, and the last thirty
 * lines in memory for a fault report.
 */
#include "monkey/journal.h"

#include "platform/desktop/device/record_text.h"

namespace mirakosu::monkey {
namespace {

constexpr std::size_t linesKept = 30;

}  // namespace

void Journal::begin(const Record& save, std::uint64_t seed) {
    if (!folder_.empty()) {
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ / "mirakosusave") << desktop::recordText(save);
        script_ = std::ofstream(folder_ / "script");
    }
    lines_.clear();
    note("# launched with --seed " + std::to_string(seed));
}

void Journal::note(std::string line) {
    // std::endl flushes after each line; text still in the buffer would be lost if the process
    // died.
    if (script_.is_open()) script_ << line << std::endl;
    lines_.push_back(std::move(line));
    if (lines_.size() > linesKept) lines_.pop_front();
}

std::string Journal::lastLines() const {
    std::string text;
    for (const std::string& line : lines_) text += line + '\n';
    return text;
}

}  // namespace mirakosu::monkey
