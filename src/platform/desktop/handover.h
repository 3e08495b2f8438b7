#pragma once

#include <string>

// What the game hands to the desktop's other programs. Each tells whether it was taken.
namespace mirakosu::desktop {

bool copyToClipboard(const std::string& text);

// Refuses any address that is not http or https.
bool openInBrowser(const std::string& url);

}  // namespace mirakosu::desktop
