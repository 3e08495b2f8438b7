/*
 * Keeps a record in a file with a backup beside it, so that a damaged file still leaves something
 * to read. inspect tells whether a file is absent, unreadable, without a valid record or good, and
 * both reading and writing choose their steps by that. Writing copies the good record to the
 * backup, then replaces the file through a draft; reading falls back on the backup and puts its
 * record in the file's place. Files without a valid record are renamed, not deleted.
 */
#include "platform/desktop/device/record_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <ranges>
#include <string>

#include <fcntl.h>

#include "platform/desktop/device/record_text.h"

namespace mirakosu::desktop {
namespace {

bool taken(const std::filesystem::path& name) {
    std::error_code unknown;
    return std::filesystem::exists(std::filesystem::symlink_status(name, unknown));
}

// Why the call just made failed. One that failed without saying is taken for a fault of the disk.
std::error_code callFailure() {
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

Storage::Outcome outcomeOf(const std::error_code& error) {
    using enum Storage::Outcome;
    if (!error) return Taken;
    switch (error.value()) {
        case ENOSPC:
        case EDQUOT: return NoRoom;
        case EFBIG: return TooLarge;
        case EACCES:
        case EPERM:
        case EROFS: return NotAllowed;
        case EIO: return DiskError;
        default: return Refused;
    }
}

}  // namespace

RecordFile::RecordFile(std::filesystem::path file, const Keys& keys, std::unique_ptr<Disk> disk)
    : file_(std::move(file)),
      backup_(sibling(".bak")),
      keys_(keys.names.begin(), keys.names.end()),
      mark_(keys.mark),
      disk_(std::move(disk)) {}

Storage::Reading RecordFile::read() {
    const Copy current = inspect(file_);
    if (current.record) return {*current.record};
    // Stops here rather than fall back: the backup is older, and the file may be readable again
    // later.
    requireReadable(current, file_);
    return recover(current);
}

Storage::Outcome RecordFile::write(const Record& record) {
    const std::error_code error = store(record);
    // The same fault is told once while it lasts; a success clears it, so a later one is told
    // again.
    if (error && error != lastRefusal_) {
        disk_->tell("cannot write " + file_.string() + ": " + error.message());
    }
    lastRefusal_ = error;
    return outcomeOf(error);
}

std::error_code RecordFile::store(const Record& record) {
    const Copy current = inspect(file_);
    if (current.present) {
        if (const std::error_code error = retire(current)) return error;
    }
    if (const std::error_code error = replace(file_, record)) return error;
    return syncFolder();
}

// A file that cannot be read just now may well be good, and is left alone.
std::error_code RecordFile::retire(const Copy& current) {
    // Rewritten rather than renamed, so the file stays in place until its successor is ready.
    if (current.record) return replace(backup_, *current.record);
    if (!current.readable) return current.error;
    return setAside(file_);
}

RecordFile::Copy RecordFile::inspect(const std::filesystem::path& file) {
    const int descriptor = disk_->open(file, O_RDONLY);
    // Only ENOENT means that there is no file; any other failure counts as present but unreadable.
    if (descriptor < 0) return {.present = errno != ENOENT, .error = callFailure()};

    std::string text;
    std::array<char, 8192> buffer{};
    ssize_t count = 0;
    while ((count = disk_->read(descriptor, buffer)) > 0) text.append(buffer.data(), count);
    // Taken before close, which may change errno.
    const std::error_code error = count < 0 ? callFailure() : std::error_code();
    disk_->close(descriptor);
    if (error) return {.present = true, .error = error};

    std::optional<Record> record = parseRecord(text);
    if (record && !isOwn(*record)) record.reset();
    return {.present = true, .readable = true, .record = std::move(record)};
}

// A line whose number does not read is no part of the record: a mark that does not read is
// missing.
bool RecordFile::isOwn(const Record& record) const {
    const auto keys = record | std::views::keys;
    const bool marked = mark_.empty() || std::ranges::find(keys, mark_) != keys.end();
    return marked && (keys_.empty() || std::ranges::any_of(keys, [this](const std::string& key) {
                          return keys_.contains(key);
                      }));
}

void RecordFile::requireReadable(const Copy& copy, const std::filesystem::path& file) {
    if (copy.present && !copy.readable) {
        throw std::system_error(copy.error, "cannot read the save file " + file.string());
    }
}

// Any step here may fail or be cut short: the next reading then comes to the same end.
Storage::Reading RecordFile::recover(const Copy& current) {
    // False only if a bad file is in the way and cannot be moved. The backup's record is then
    // still returned, but not written over that file.
    const bool cleared = !current.present || !setAside(file_);
    const Copy previous = inspect(backup_);
    requireReadable(previous, backup_);
    if (previous.record) {
        if (cleared && !replace(file_, *previous.record)) syncFolder();
        return {*previous.record, Condition::Recovered};
    }
    if (previous.present) setAside(backup_);

    // A damaged file from an earlier reading also counts, so a loss is still reported after the
    // bad files have been moved. Numbering starts at 1, so testing the first name is enough.
    const bool everWritten = current.present || previous.present || taken(damagedFile(1));
    return {{}, everWritten ? Condition::Lost : Condition::Sound};
}

std::error_code RecordFile::setAside(const std::filesystem::path& file) {
    // With .damaged-1 and .damaged-2 present, this picks .damaged-3; rename would replace a name
    // in use.
    int count = 1;
    while (taken(damagedFile(count))) ++count;
    return disk_->rename(file, damagedFile(count)) == 0 ? std::error_code() : callFailure();
}

// The draft is written and synced in full before the rename puts it in place in one step, so the
// old file stays whole until then. A draft left by a failure is truncated by the next call.
std::error_code RecordFile::replace(const std::filesystem::path& file, const Record& record) {
    const std::filesystem::path draft = sibling(".new");
    const int descriptor = disk_->open(draft, O_WRONLY | O_CREAT | O_TRUNC);
    if (descriptor < 0) return callFailure();

    std::error_code error = writeAll(descriptor, recordText(record));
    if (!error && disk_->sync(descriptor) != 0) error = callFailure();
    if (disk_->close(descriptor) != 0 && !error) error = callFailure();
    if (!error && disk_->rename(draft, file) != 0) error = callFailure();
    return error;
}

std::error_code RecordFile::writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may return 0 without setting errno; cleared first, that reads as EIO and not as
        // some older error.
        errno = 0;
        const ssize_t count = disk_->write(descriptor, bytes);
        if (count <= 0) return callFailure();
        bytes.remove_prefix(count);
    }
    return {};
}

std::error_code RecordFile::syncFolder() {
    // The renames are sure to last through a power cut only once the folder itself is synced.
    const int descriptor = disk_->open(file_.parent_path(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return callFailure();

    const std::error_code error = disk_->sync(descriptor) == 0 ? std::error_code() : callFailure();
    disk_->close(descriptor);
    return error;
}

std::filesystem::path RecordFile::sibling(std::string_view suffix) const {
    return std::filesystem::path(file_) += suffix;
}

std::filesystem::path RecordFile::damagedFile(int count) const {
    return sibling(".damaged-" + std::to_string(count));
}

}  // namespace mirakosu::desktop
