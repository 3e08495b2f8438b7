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

// The letters of each line of `words`, broken where typesetting breaks them.
std::vector<std::vector<std::string_view>> linesOf(std::string_view words) {
    std::vector<std::vector<std::string_view>> lines;
    while (true) {
        const std::size_t end = words.find('\n');
        std::string_view line = words.substr(0, end);
        std::vector<std::string_view>& letters = lines.emplace_back();
        while (!line.empty()) {
            letters.push_back(firstLetter(line));
            line.remove_prefix(letters.back().size());
        }
        if (end == std::string_view::npos) return lines;
        words.remove_prefix(end + 1);
    }
}

int widthOf(TTF_Font* font, const std::string& letters) {
    int width = 0;
    TTF_SizeUTF8(font, letters.c_str(), &width, nullptr);
    return width;
}

// The ink on a surface of 256 shades, without its margins.
Stencil inkOn(const SDL_Surface& surface) {
    const auto row = [&](int y) {
        return static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
    };
    Stencil stencil{inkedPart(surface.w, surface.h, [&](int x, int y) { return row(y)[x] != 0; })};
    const PixelRect& part = stencil.bounds;
    for (int y = part.y; y < part.bottom(); ++y) {
        stencil.ink.insert(stencil.ink.end(), row(y) + part.x, row(y) + part.right());
    }
    return stencil;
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

std::string_view firstLetter(std::string_view words) {
    std::size_t length = words.empty() ? 0 : 1;
    while (length < words.size() && (words[length] & 0xc0) == 0x80) ++length;
    return words.substr(0, length);
}

// The library counts its users, and each open font is one.
Typeface::Typeface(const std::filesystem::path& file) : file_(file), em_(rulerEm) {
    TTF_Init();
    SDL_RWops* bytes = SDL_RWFromConstMem(file_.data(), static_cast<int>(file_.size()));
    font_.reset(TTF_OpenFontRW(bytes, SDL_TRUE, em_));
    if (!font_) {
        TTF_Quit();
        throw std::runtime_error("damaged font " + file.string());
    }
    TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
    int top = 0;
    TTF_GlyphMetrics32(font_.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
    capHeight_ = 1.0 * top / rulerEm;
}

void Typeface::Close::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* Typeface::pen(int em, int outline) {
    if (em != em_) TTF_SetFontSize(font_.get(), em);
    if (outline != TTF_GetFontOutline(font_.get())) TTF_SetFontOutline(font_.get(), outline);
    em_ = em;
    return font_.get();
}

// Looked up under one lock, and what is new measured in one turn with the pen: a text that took
// the locks for each pair waited at each while other texts drew their letters.
Typeface::Advances Typeface::advancesOf(std::string_view words) {
    Advances advances;
    for (const std::vector<std::string_view>& line : linesOf(words)) {
        for (std::size_t at = 0; at < line.size(); ++at) {
            const std::string_view next = at + 1 < line.size() ? line[at + 1] : "";
            advances.try_emplace({line[at], next});
            if (next == " ") advances.try_emplace({line[at], ""});
        }
    }
    std::vector<std::pair<std::string_view, std::string_view>> unknown;
    {
        const std::scoped_lock lock(mutex_);
        for (auto& [pair, advance] : advances) {
            const auto known = advances_.find(std::string(pair.first).append(pair.second));
            if (known == advances_.end()) {
                unknown.push_back(pair);
            } else {
                advance = known->second;
            }
        }
    }
    if (unknown.empty()) return advances;
    const std::scoped_lock measuring(penMutex_);
    for (const auto& pair : unknown) advances[pair] = measure(pair.first, pair.second);
    return advances;
}

double Typeface::measure(std::string_view letter, std::string_view next) {
    const std::string pair = std::string(letter).append(next);
    {
        // Another thread may have measured it while this one waited for the pen.
        const std::scoped_lock lock(mutex_);
        const auto known = advances_.find(pair);
        if (known != advances_.end()) return known->second;
    }
    TTF_Font* ruler = pen(rulerEm, 0);
    const auto [after, isNew] = paddedWidths_.try_emplace(std::string(next));
    if (isNew) after->second = widthOf(ruler, padded(next));
    const int width = widthOf(ruler, padded(pair)) - after->second;
    const std::scoped_lock lock(mutex_);
    return advances_[pair] = 1.0 * width / rulerEm;
}

// The plain letters come first, since each change between plain and outlined costs the library
// every letter that it had at hand. The text holds on to its stencils, which the cache lets go of
// all at once when it is full.
Typeface::LetterStencils Typeface::stencilsOf(std::string_view words, int em, bool outlined) {
    std::vector<std::string_view> letters;
    for (const std::vector<std::string_view>& line : linesOf(words)) {
        letters.insert(letters.end(), line.begin(), line.end());
    }
    std::ranges::sort(letters);
    const auto repeated = std::ranges::unique(letters);
    letters.erase(repeated.begin(), repeated.end());

    LetterStencils stencils;
    const auto lookUp = [&](bool outline, ByLetter& found) {
        const std::scoped_lock lock(mutex_);
        for (const std::string_view letter : letters) {
            const auto known = stencils_.find({std::string(letter), em, outline});
            if (known != stencils_.end()) found.emplace(letter, known->second);
        }
        return found.size() == letters.size();
    };
    bool allKnown = lookUp(false, stencils.plain);
    if (outlined) allKnown = lookUp(true, stencils.outlined) && allKnown;
    if (allKnown) return stencils;

    const std::scoped_lock drawing(penMutex_);
    for (const std::string_view letter : letters) {
        if (!stencils.plain.contains(letter)) {
            stencils.plain.emplace(letter, drawOnce(letter, em, nullptr));
        }
    }
    if (!outlined) return stencils;
    for (const std::string_view letter : letters) {
        if (!stencils.outlined.contains(letter)) {
            stencils.outlined.emplace(letter,
                                      drawOnce(letter, em, stencils.plain.at(letter).get()));
        }
    }
    return stencils;
}

std::shared_ptr<const Stencil> Typeface::drawOnce(std::string_view letter, int em,
                                                  const Stencil* plain) {
    const Key key{std::string(letter), em, plain != nullptr};
    // Another thread may have drawn it while this one waited for the pen.
    if (auto found = known(key)) return found;
    const int outline = plain ? static_cast<int>(std::lround(em * outlineReach)) : 0;
    Stencil made = draw(letter, em, outline);
    if (plain) fillIn(made, *plain);
    return keep(key, std::move(made));
}

std::shared_ptr<const Stencil> Typeface::known(const Key& key) {
    const std::scoped_lock lock(mutex_);
    const auto found = stencils_.find(key);
    return found == stencils_.end() ? nullptr : found->second;
}

std::shared_ptr<const Stencil> Typeface::keep(const Key& key, Stencil made) {
    const std::scoped_lock lock(mutex_);
    if (stencilBytes_ > stencilBudget) {
        stencils_.clear();
        stencilBytes_ = 0;
    }
    stencilBytes_ += made.ink.size();
    return stencils_[key] = std::make_shared<const Stencil>(std::move(made));
}

// Measured without the outline, and kept: setting the outline again costs the library every
// letter that it had at hand.
const Typeface::Margins& Typeface::marginsAt(int em) {
    const auto known = margins_.find(em);
    if (known != margins_.end()) return known->second;
    TTF_Font* plain = pen(em, 0);
    return margins_[em] = {widthOf(plain, " "), TTF_FontAscent(plain)};
}

Stencil Typeface::draw(std::string_view letter, int em, int outline) {
    const auto [space, ascent] = marginsAt(em);
    const int start = space + outline;
    const int baseline = ascent + outline;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderUTF8_Shaded(pen(em, outline), padded(letter).c_str(), {255, 255, 255, 255}, {}),
        SDL_FreeSurface);
    if (!surface) return {};
    Stencil stencil = inkOn(*surface);
    stencil.bounds = stencil.bounds.moved(-start, -baseline);
    return stencil;
}

}  // namespace mirakosu::desktop
