#pragma once

#include <string_view>

namespace mirakosu::desktop {

// Whether the text is an http or https address with a host.
bool isWebAddress(std::string_view text);

}  // namespace mirakosu::desktop
