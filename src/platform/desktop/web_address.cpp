/*
 * Judges an address by its prefix and characters alone, looking nothing up.
 */
#include "platform/desktop/web_address.h"

#include <algorithm>

namespace mirakosu::desktop {

bool isWebAddress(std::string_view text) {
    if (!text.starts_with("http://") && !text.starts_with("https://")) return false;

    const std::string_view rest = text.substr(text.find("//") + 2);
    const bool hasHost = !rest.empty() && rest.find_first_of("/:?#") != 0;
    return hasHost && std::ranges::none_of(rest, [](unsigned char c) { return c <= ' '; });
}

}  // namespace mirakosu::desktop
