#include "platform/desktop/device/record_text.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <utility>

#include <zlib.h>

namespace mirakosu::desktop {
namespace {

constexpr std::size_t checksumLineLength = std::string_view("checksum 01234567\n").size();
constexpr std::string_view checksumWord = "checksum";
// What a hand edit may leave around the words of a line, Windows line ends among them.
constexpr std::string_view blanks = " \t\r\v\f";

uLong checksumOf(std::string_view body) {
    return crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
}

std::string checksumLine(std::string_view body) {
    std::array<char, 32> line{};
    std::snprintf(line.data(), line.size(), "checksum %08lx\n", checksumOf(body));
    return line.data();
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A line's key and its last word, with the blanks around them taken off. Nothing for a line of
// one word or none.
std::optional<std::pair<std::string_view, std::string_view>> splitLine(std::string_view line) {
    line = trimmed(line);
    const std::size_t gap = line.find_last_of(blanks);
    if (gap == std::string_view::npos) return std::nullopt;
    return std::pair(trimmed(line.substr(0, gap)), line.substr(gap + 1));
}

template <typename Number>
std::optional<Number> wholeNumber(std::string_view word, int base) {
    Number value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value, base);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// The lines that the checksum at the end vouches for: written as this game writes it, or with
// the blanks and line end that a hand edit leaves.
std::optional<std::string_view> vouchedLines(std::string_view text) {
    if (text.size() >= checksumLineLength) {
        const std::string_view body = text.substr(0, text.size() - checksumLineLength);
        if (text.ends_with(checksumLine(body))) return body;
    }
    if (!text.ends_with('\n')) return std::nullopt;

    const std::string_view lines = text.substr(0, text.size() - 1);
    const std::size_t lastBreak = lines.rfind('\n');
    const std::size_t lastLine = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
    const std::string_view body = text.substr(0, lastLine);
    const auto words = splitLine(lines.substr(lastLine));
    if (!words || words->first != checksumWord) return std::nullopt;
    if (wholeNumber<uLong>(words->second, 16) != checksumOf(body)) return std::nullopt;
    return body;
}

// A line that holds no whole number is passed over, so that its key keeps its default.
void addEntry(Record& record, std::string_view line) {
    const auto words = splitLine(line);
    if (!words || words->first.empty()) return;
    if (const auto value = wholeNumber<Int>(words->second, 10)) {
        record.emplace_back(words->first, *value);
    }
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
    std::optional<std::string_view> body = vouchedLines(text);
    if (!body) return std::nullopt;

    Record record;
    for (auto end = body->find('\n'); end != std::string_view::npos; end = body->find('\n')) {
        addEntry(record, body->substr(0, end));
        body->remove_prefix(end + 1);
    }
    return record;
}

}  // namespace mirakosu::desktop
