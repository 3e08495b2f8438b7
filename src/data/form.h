#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace mirakosu {

constexpr std::string_view formContentType = "application/x-www-form-urlencoded";

using Form = std::map<std::string, std::string, std::less<>>;

// Appends one field to the text of a URL-encoded form.
void addFormField(std::string& text, std::string_view key, std::string_view value);

// Nothing if a field has no "=", an escape is broken or a key comes twice.
std::optional<Form> parseForm(std::string_view text);

// The empty text for a field that is missing.
std::string_view formValue(const Form& form, std::string_view key);

}  // namespace mirakosu
