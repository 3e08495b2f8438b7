#include "platform/desktop/render/typeface.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/desktop/render/raster.h"

namespace mirakosu::desktop {
namespace {

// The library measures in whole pixels, which at this size are as good as exact.
constexpr int rulerEm = 1000;
constexpr std::size_t stencilBudget = std::size_t{1536} * 1024;

// Spaces around the letters keep what overhangs from moving or widening them.
std::string padded(std::string_view letters) {
    return " " + std::string(letters) + " ";
}

int widthOf(TTF_Font* font, const std::string& letters) {
    int width = 0;
    TTF_SizeUTF8(font, letters.c_str(), &width, nullptr);
    return width;
}

// Fills the hollow of an outline with its letter.
void fillIn(Stencil& outline, const Stencil& letter) {
    const PixelRect shared = outline.bounds.intersected(letter.bounds);
    const auto index = [](const PixelRect& bounds, int x, int y) {
        return (y - bounds.y) * bounds.w + x - bounds.x;
    };
    for (int y = shared.y; y < shared.bottom(); ++y) {
        for (int x = shared.x; x < shared.right(); ++x) {
            std::uint8_t& ink = outline.ink[index(outline.bounds, x, y)];
            ink = std::max(ink, letter.ink[index(letter.bounds, x, y)]);
        }
    }
}

}  // namespace

Typeface::Typeface(const std::filesystem::path& file) : ruler_(open(file)), pen_(open(file)) {
    int top = 0;
    TTF_GlyphMetrics32(ruler_.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
    capHeight_ = 1.0 * top / rulerEm;
}

// The library counts its users, and each open font is one.
Typeface::Font Typeface::open(const std::filesystem::path& file) {
    TTF_Init();
    Font font(TTF_OpenFont(file.c_str(), rulerEm));
    if (!font) {
        TTF_Quit();
        throw std::runtime_error("missing font " + file.string());
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

void Typeface::Close::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
    TTF_Quit();
}

double Typeface::advance(std::string_view letter, std::string_view next) {
    const auto [known, isNew] = advances_.try_emplace(std::string(letter).append(next));
    if (isNew) {
        const int width =
            widthOf(ruler_.get(), padded(known->first)) - widthOf(ruler_.get(), padded(next));
        known->second = 1.0 * width / rulerEm;
    }
    return known->second;
}

const Stencil& Typeface::stencil(std::string_view letter, int em, bool outlined) {
    const std::tuple key{std::string(letter), em, outlined};
    if (const auto known = stencils_.find(key); known != stencils_.end()) return known->second;

    Stencil made =
        draw(letter, em, outlined ? static_cast<int>(std::lround(em * outlineReach)) : 0);
    if (outlined) fillIn(made, stencil(letter, em, false));
    if (stencilBytes_ > stencilBudget) {
        stencils_.clear();
        stencilBytes_ = 0;
    }
    stencilBytes_ += made.ink.size();
    return stencils_[key] = std::move(made);
}

Stencil Typeface::draw(std::string_view letter, int em, int outline) {
    TTF_Font* font = pen_.get();
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, em);
    const int start = widthOf(font, " ") + outline;
    const int baseline = TTF_FontAscent(font) + outline;
    TTF_SetFontOutline(font, outline);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderUTF8_Blended(font, padded(letter).c_str(), {255, 255, 255, 255}),
        SDL_FreeSurface);
    if (!surface) return {};

    Raster line({}, {-start, -baseline, surface->w, surface->h});
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                      surface->pitch, SDL_PIXELFORMAT_ARGB8888, line.pixels.data(),
                      surface->w * static_cast<int>(sizeof(Pixel)));
    const Raster shape = line.trimmed();
    Stencil stencil{shape.bounds, std::vector<std::uint8_t>(shape.pixels.size())};
    std::ranges::transform(shape.pixels, stencil.ink.begin(), alphaOf);
    return stencil;
}

}  // namespace mirakosu::desktop
