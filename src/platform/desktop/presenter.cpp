#include "platform/desktop/presenter.h"

#include <string_view>
#include <vector>

#include <unistd.h>

#include "platform/desktop/sdl.h"

namespace mirakosu::desktop {
namespace {

constexpr Uint32 canvasFormat = SDL_PIXELFORMAT_XRGB8888;
constexpr int bytesPerPixel = SDL_BYTESPERPIXEL(canvasFormat);

template <typename Object>
Object* required(Object* made) {
    if (made == nullptr) throw sdlError("cannot draw in the window");
    return made;
}

// Paints straight into the memory that the window shares with the X server.
class SurfacePresenter : public Presenter {
public:
    explicit SurfacePresenter(SDL_Window& window) : window_(window) {
        // Without a card, "acceleration" is OpenGL done by the processor, at many times the cost.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }

    Canvas canvas() override {
        const SDL_Surface* surface = required(SDL_GetWindowSurface(&window_));
        return {static_cast<Uint32*>(surface->pixels), surface->w, surface->h, surface->pitch};
    }

    void present(std::span<const SDL_Rect> changed) override {
        SDL_UpdateWindowSurfaceRects(&window_, changed.data(), static_cast<int>(changed.size()));
    }

private:
    SDL_Window& window_;
};

// Goes through a texture. Unlike SDL's window surface, that has all of a dense display's pixels.
class TexturePresenter : public Presenter {
public:
    explicit TexturePresenter(SDL_Window& window)
        : output_(required(SDL_CreateRenderer(&window, -1, 0))) {}

    Canvas canvas() override {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(output_.get(), &width, &height);
        if (width != canvas_.width || height != canvas_.height) resize(width, height);
        return canvas_;
    }

    void present(std::span<const SDL_Rect> changed) override {
        for (const SDL_Rect& rect : changed) {
            const Uint32& first = pixels_[rect.y * canvas_.width + rect.x];
            SDL_UpdateTexture(texture_.get(), &rect, &first, canvas_.pitch);
        }
        SDL_RenderCopy(output_.get(), texture_.get(), nullptr, nullptr);
        SDL_RenderPresent(output_.get());
    }

private:
    void resize(int width, int height) {
        texture_.reset(required(SDL_CreateTexture(output_.get(), canvasFormat,
                                                  SDL_TEXTUREACCESS_STATIC, width, height)));
        pixels_.assign(static_cast<std::size_t>(width) * height, 0);
        canvas_ = {pixels_.data(), width, height, width * bytesPerPixel};
    }

    Owned<SDL_Renderer, SDL_DestroyRenderer> output_;
    Owned<SDL_Texture, SDL_DestroyTexture> texture_;
    std::vector<Uint32> pixels_;
    Canvas canvas_;
};

bool hasGraphicsCard() {
    return access("/dev/dri/renderD128", R_OK | W_OK) == 0;
}

bool takesPlainPixels(SDL_Window& window) {
    return std::string_view(SDL_GetCurrentVideoDriver()) == "x11" &&
           SDL_GetWindowPixelFormat(&window) == canvasFormat;
}

}  // namespace

std::unique_ptr<Presenter> makePresenter(SDL_Window& window) {
    if (takesPlainPixels(window) && !hasGraphicsCard()) {
        return std::make_unique<SurfacePresenter>(window);
    }
    return std::make_unique<TexturePresenter>(window);
}

}  // namespace mirakosu::desktop
