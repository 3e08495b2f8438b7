#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage.h"

namespace mirakosu::desktop {

// One `key value` line for each entry, then a line with the checksum of those.
std::string recordText(const Record& record);

// The lines, and after them the line that vouches for them.
std::string withChecksum(std::string_view lines);

// Gives nothing for a text that is empty, cut or altered. One edited by hand reads as it plainly
// is: the blanks around a line's words and Windows line ends are no part of what it says.
std::optional<Record> parseRecord(std::string_view text);

}  // namespace mirakosu::desktop
