/*
 * Hands text and links to SDL and turns its zero for success into true, the address check coming
 * first.
 */
#include "platform/desktop/handover.h"

#include <SDL.h>

#include "platform/desktop/web_address.h"

namespace mirakosu::desktop {

bool copyToClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

bool openInBrowser(const std::string& url) {
    return isWebAddress(url) && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace mirakosu::desktop
