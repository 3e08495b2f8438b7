#include "platform/desktop/window.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/desktop/render/pictures.h"

namespace mirakosu::desktop {
namespace {

// One pixel for each unit of the scene; less on a small display, a multiple on a very dense one.
double openingScale() {
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return 1;
    const double fit = std::min(display.w / scene::wholeScene.w, display.h / scene::wholeScene.h);
    return fit < 1 ? fit : std::max(1.0, std::floor(fit * 0.75));
}

// A full-screen window asks for the display's size too, since there may be no window manager.
SDL_Rect openingPlace(bool fullscreen) {
    SDL_Rect display{};
    if (fullscreen && SDL_GetDisplayBounds(0, &display) == 0) return display;

    const double scale = openingScale();
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
            static_cast<int>(scene::wholeScene.w * scale),
            static_cast<int>(scene::wholeScene.h * scale)};
}

SDL_Window* openWindow(bool fullscreen) {
    const SDL_Rect place = openingPlace(fullscreen);
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

    SDL_Window* window = SDL_CreateWindow("Mirakosu", place.x, place.y, place.w, place.h, flags);
    if (window == nullptr) throw sdlError("cannot open a window");
    return window;
}

}  // namespace

Window::Display::Display() {
    // Left to itself, SDL falls back on drivers that show nothing. The environment holds over this.
    const bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "wayland,x11" : "x11");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw sdlError("there is no display to play on");
    SDL_StopTextInput();
}

Window::Display::~Display() {
    SDL_Quit();
}

Window::Window(const std::filesystem::path& assets, bool fullscreen)
    : renderer_(assets, Renderer::Loading::Background),
      window_(openWindow(fullscreen)),
      presenter_(makePresenter(*window_)) {
    // Only now, because a presenter may have SDL build the window anew.
    SDL_ShowWindow(window_.get());
}

// Decoded as the other pictures are, which spares loading a library of many formats for one file.
void Window::setIcon(const std::filesystem::path& picture) {
    const Raster raster = decodePicture(picture, sizeOfPicture(picture));
    const int width = static_cast<int>(std::lround(raster.frame.w));
    const int height = static_cast<int>(std::lround(raster.frame.h));
    const Owned<SDL_Surface, SDL_FreeSurface> icon(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!icon) return;
    SDL_FillRect(icon.get(), nullptr, 0);
    for (int y = 0; y < raster.bounds.h; ++y) {
        auto* row = reinterpret_cast<Pixel*>(static_cast<std::uint8_t*>(icon->pixels) +
                                             std::ptrdiff_t{raster.bounds.y + y} * icon->pitch) +
                    raster.bounds.x;
        // The window system wants colours apart from their alpha.
        std::transform(raster.row(y), raster.row(y) + raster.bounds.w, row, [](Pixel pixel) {
            const unsigned alpha = alphaOf(pixel);
            if (alpha == 0) return Pixel{0};
            const auto channel = [&](int shift) {
                return std::min(full, ((pixel >> shift & full) * full + alpha / 2) / alpha)
                       << shift;
            };
            return alpha << 24 | channel(16) | channel(8) | channel(0);
        });
    }
    SDL_SetWindowIcon(window_.get(), icon.get());
}

void Window::draw(std::span<const scene::Clip* const> roots) {
    if (std::exchange(invalid_, false)) renderer_.invalidate();

    std::vector<SDL_Rect> changed;
    for (const PixelRect& rect : renderer_.draw(roots, presenter_->canvas())) {
        changed.push_back({rect.x, rect.y, rect.w, rect.h});
    }
    if (!changed.empty()) presenter_->present(changed);
}

// The pointer moves in the window's own units, however many pixels each of them has.
scene::Point Window::pointAt(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return toScene(width, height, {x + 0.5, y + 0.5});
}

}  // namespace mirakosu::desktop
