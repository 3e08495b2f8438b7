#include "platform/desktop/device/record_text.h"

#include <array>
#include <charconv>
#include <cstdio>

#include <zlib.h>

namespace mirakosu::desktop {
namespace {

constexpr std::size_t checksumLineLength = std::string_view("checksum 01234567\n").size();

std::string checksumLine(std::string_view body) {
    const uLong sum = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    std::array<char, 32> line{};
    std::snprintf(line.data(), line.size(), "checksum %08lx\n", sum);
    return line.data();
}

// A line that holds no whole number is passed over, so that its key keeps its default.
void addEntry(Record& record, std::string_view line) {
    const std::size_t gap = line.rfind(' ');
    if (gap == std::string_view::npos) return;

    Int value = 0;
    const char* end = line.data() + line.size();
    const auto [stop, error] = std::from_chars(line.data() + gap + 1, end, value);
    if (error == std::errc() && stop == end) record.emplace_back(line.substr(0, gap), value);
}

}  // namespace

std::string recordText(const Record& record) {
    std::string body;
    for (const auto& [key, value] : record) body += key + ' ' + std::to_string(value) + '\n';
    return withChecksum(body);
}

std::string withChecksum(std::string_view lines) {
    return std::string(lines) + checksumLine(lines);
}

std::optional<Record> parseRecord(std::string_view text) {
    if (text.size() < checksumLineLength) return std::nullopt;
    std::string_view body = text.substr(0, text.size() - checksumLineLength);
    if (!text.ends_with(checksumLine(body))) return std::nullopt;

    Record record;
    for (auto end = body.find('\n'); end != std::string_view::npos; end = body.find('\n')) {
        addEntry(record, body.substr(0, end));
        body.remove_prefix(end + 1);
    }
    return record;
}

}  // namespace mirakosu::desktop
