#include "platform/desktop/device/record_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <string>
#include <system_error>

#include <fcntl.h>

#include "platform/desktop/device/record_text.h"

namespace mirakosu::desktop {
namespace {

bool taken(const std::filesystem::path& name) {
    std::error_code unknown;
    return std::filesystem::exists(std::filesystem::symlink_status(name, unknown));
}

}  // namespace

RecordFile::RecordFile(std::filesystem::path file, const Keys& keys, std::unique_ptr<Disk> disk)
    : file_(std::move(file)),
      backup_(sibling(".bak")),
      keys_(keys.begin(), keys.end()),
      disk_(std::move(disk)) {}

Storage::Reading RecordFile::read() {
    const Copy current = inspect(file_);
    if (current.record) return {*current.record};
    requireReadable(current, file_);
    return recover(current);
}

bool RecordFile::write(const Record& record) {
    const Copy current = inspect(file_);
    return (!current.present || retire(current)) && replace(file_, record) && syncFolder();
}

// A file that cannot be read just now may well be good, and is left alone.
bool RecordFile::retire(const Copy& current) {
    if (current.record) return replace(backup_, *current.record);
    return current.readable && setAside(file_);
}

RecordFile::Copy RecordFile::inspect(const std::filesystem::path& file) {
    const int descriptor = disk_->open(file, O_RDONLY);
    if (descriptor < 0) return {.present = errno != ENOENT, .error = errno};

    std::string text;
    std::array<char, 8192> buffer{};
    ssize_t count = 0;
    while ((count = disk_->read(descriptor, buffer)) > 0) text.append(buffer.data(), count);
    const int error = errno;
    disk_->close(descriptor);
    if (count < 0) return {.present = true, .error = error};

    std::optional<Record> record = parseRecord(text);
    if (record && !isOwn(*record)) record.reset();
    return {.present = true, .readable = true, .record = std::move(record)};
}

bool RecordFile::isOwn(const Record& record) const {
    return keys_.empty() || std::ranges::any_of(record, [this](const auto& entry) {
               return keys_.contains(entry.first);
           });
}

void RecordFile::requireReadable(const Copy& copy, const std::filesystem::path& file) {
    if (copy.present && !copy.readable) {
        throw std::system_error(copy.error, std::generic_category(),
                                "cannot read the save file " + file.string());
    }
}

// Any step here may fail or be cut short: the next reading then comes to the same end.
Storage::Reading RecordFile::recover(const Copy& current) {
    const bool cleared = !current.present || setAside(file_);
    const Copy previous = inspect(backup_);
    requireReadable(previous, backup_);
    if (previous.record) {
        if (cleared && replace(file_, *previous.record)) syncFolder();
        return {*previous.record, Condition::Recovered};
    }
    if (previous.present) setAside(backup_);

    const bool everWritten = current.present || previous.present || taken(damagedFile(1));
    return {{}, everWritten ? Condition::Lost : Condition::Sound};
}

bool RecordFile::setAside(const std::filesystem::path& file) {
    int count = 1;
    while (taken(damagedFile(count))) ++count;
    return disk_->rename(file, damagedFile(count)) == 0;
}

bool RecordFile::replace(const std::filesystem::path& file, const Record& record) {
    const std::filesystem::path draft = sibling(".new");
    const int descriptor = disk_->open(draft, O_WRONLY | O_CREAT | O_TRUNC);
    if (descriptor < 0) return false;

    const bool written = writeAll(descriptor, recordText(record)) && disk_->sync(descriptor) == 0;
    const bool closed = disk_->close(descriptor) == 0;
    return written && closed && disk_->rename(draft, file) == 0;
}

bool RecordFile::writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = disk_->write(descriptor, bytes);
        if (count <= 0) return false;
        bytes.remove_prefix(count);
    }
    return true;
}

bool RecordFile::syncFolder() {
    const int descriptor = disk_->open(file_.parent_path(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return false;

    const bool synced = disk_->sync(descriptor) == 0;
    disk_->close(descriptor);
    return synced;
}

std::filesystem::path RecordFile::sibling(std::string_view suffix) const {
    return std::filesystem::path(file_) += suffix;
}

std::filesystem::path RecordFile::damagedFile(int count) const {
    return sibling(".damaged-" + std::to_string(count));
}

}  // namespace mirakosu::desktop
