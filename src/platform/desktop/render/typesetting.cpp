#include "platform/desktop/render/typesetting.h"

#include <algorithm>
#include <limits>

namespace mirakosu::desktop {
namespace {

constexpr double leading = 1.28;  // ems from one baseline to the next
constexpr double shrinkStep = 0.96;

// In ems.
Line setLine(std::string_view words, const Typeface::Advances& advances) {
    Line line;
    while (!words.empty()) {
        const std::string_view character = firstLetter(words);
        words.remove_prefix(character.size());
        line.letters.push_back({character, line.width});
        line.width += advances.at({character, firstLetter(words)});
    }
    return line;
}

// How much of `words` goes on a line of `room` ems: whole words, and at least one. A line breaks
// only at a space or a line break, which are the ends of lines that the typeface's advances know.
std::size_t lengthThatFits(std::string_view words, double room,
                           const Typeface::Advances& advances) {
    const Line line = setLine(words, advances);
    if (line.width <= room) return words.size();
    std::size_t length = words.size();
    for (const Letter& letter : line.letters) {
        if (letter.character != " ") continue;
        if (letter.x > room && length < words.size()) break;
        length = letter.character.data() - words.data();
    }
    return length;
}

std::vector<Line> breakLines(std::string_view words, double room,
                             const Typeface::Advances& advances) {
    std::vector<Line> lines;
    while (true) {
        const std::size_t length =
            lengthThatFits(words.substr(0, words.find('\n')), room, advances);
        lines.push_back(setLine(words.substr(0, length), advances));
        if (length == words.size()) return lines;
        words.remove_prefix(length + 1);
    }
}

double largestSizeFor(const std::vector<Line>& lines, const scene::Rect& area) {
    double size = area.h / (1 + leading * static_cast<double>(lines.size() - 1));
    for (const Line& line : lines) {
        if (line.width > 0) size = std::min(size, area.w / line.width);
    }
    return size;
}

// Smaller letters break differently, so a text that wraps is shrunk a step at a time.
Paragraph fit(const scene::Text& text, const Typeface::Advances& advances) {
    for (double size = text.style.size;; size *= shrinkStep) {
        const double room =
            text.style.wraps ? text.area.w / size : std::numeric_limits<double>::infinity();
        std::vector<Line> lines = breakLines(text.words, room, advances);
        const double largest = largestSizeFor(lines, text.area);
        if (!text.style.wraps || largest >= size * shrinkStep) {
            return {std::min(size, largest), std::move(lines)};
        }
    }
}

double indent(scene::Align align, double spare) {
    if (align == scene::Align::Left) return 0;
    return align == scene::Align::Centre ? spare / 2 : spare;
}

}  // namespace

Paragraph typeset(const scene::Text& text, Typeface& typeface) {
    Paragraph paragraph = fit(text, typeface.advancesOf(text.words));
    const double size = paragraph.size;
    const double belowFirst = leading * static_cast<double>(paragraph.lines.size() - 1);
    double baseline = (text.area.h + (typeface.capHeight() - belowFirst) * size) / 2;
    for (Line& line : paragraph.lines) {
        for (Letter& letter : line.letters) letter.x *= size;
        line.width *= size;
        line.start = {indent(text.style.align, text.area.w - line.width), baseline};
        baseline += leading * size;
    }
    return paragraph;
}

}  // namespace mirakosu::desktop
