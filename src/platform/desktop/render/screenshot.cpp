// Apart from the rest of the canvas, so that the game, which takes no screenshots, is linked
// without the library that writes them.

#include <memory>
#include <stdexcept>

#include <SDL_image.h>

#include "platform/desktop/render/canvas.h"

namespace mirakosu::desktop {

void savePng(const Canvas& canvas, const std::filesystem::path& file) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(canvas.pixels, canvas.width, canvas.height, 32,
                                           canvas.pitch, SDL_PIXELFORMAT_XRGB8888),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
    }
}

}  // namespace mirakosu::desktop
