/*
 * Writes and reads URL-encoded forms. Fields are appended to a text one by one with key and value
 * escaped. Parsing splits the text at "&" and a field at its first "=", and only then undoes the
 * escapes, so an escaped separator stays part of its key or value. One bad field rejects the whole
 * form.
 */
#include "data/form.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace mirakosu {
namespace {

bool needsNoEscape(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

void appendEscaped(std::string& text, std::string_view plain) {
    constexpr std::string_view hex = "0123456789ABCDEF";
    for (const char c : plain) {
        // Unsigned, so that bytes above 127 don't give a negative index. A space is 32 and becomes
        // %20, from 32 / 16 = 2 and 32 % 16 = 0.
        const auto byte = static_cast<unsigned char>(c);
        if (needsNoEscape(c)) {
            text += c;
        } else {
            text += {'%', hex[byte / 16], hex[byte % 16]};
        }
    }
}

std::optional<std::string> unescaped(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            plain += text[at] == '+' ? ' ' : text[at];
            continue;
        }
        // An escape takes three characters, so a text that ends in "%4" is refused before its
        // digits are read.
        if (text.size() - at < 3) return std::nullopt;

        unsigned char byte = 0;
        const char* digits = text.data() + at + 1;
        if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return std::nullopt;
        plain += static_cast<char>(byte);
        at += 2;
    }
    return plain;
}

bool readField(std::string_view field, Form& form) {
    const std::size_t equals = field.find('=');
    if (equals == std::string_view::npos) return false;

    auto key = unescaped(field.substr(0, equals));
    auto value = unescaped(field.substr(equals + 1));
    return key && value && form.emplace(std::move(*key), std::move(*value)).second;
}

}  // namespace

void addFormField(std::string& text, std::string_view key, std::string_view value) {
    if (!text.empty()) text += '&';
    appendEscaped(text, key);
    text += '=';
    appendEscaped(text, value);
}

std::optional<Form> parseForm(std::string_view text) {
    Form form;
    for (std::size_t start = 0; start < text.size();) {
        // After the last "&", find gives npos and min turns it into the end of the text.
        const std::size_t end = std::min(text.find('&', start), text.size());
        if (end > start && !readField(text.substr(start, end - start), form)) return std::nullopt;
        start = end + 1;
    }
    return form;
}

std::string_view formValue(const Form& form, std::string_view key) {
    const auto field = form.find(key);
    // The view points into the form and must not outlive it.
    return field == form.end() ? std::string_view{} : field->second;
}

}  // namespace mirakosu
