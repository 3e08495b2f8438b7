#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <SDL_ttf.h>

#include "platform/desktop/render/canvas.h"
#include "platform/desktop/render/mapped_file.h"

namespace mirakosu::desktop {

// How far the outline reaches beyond a letter, in ems.
constexpr double outlineReach = 0.11;

// How much ink lies on each pixel of `bounds`.
struct Stencil {
    PixelRect bounds;
    std::vector<std::uint8_t> ink;
};

// The first character of `words`, in UTF-8.
std::string_view firstLetter(std::string_view words);

// One font, which several threads may use at once. A letter is one character in UTF-8, and measures
// are in ems.
class Typeface {
public:
    // Throws std::runtime_error if the file is no font.
    explicit Typeface(const std::filesystem::path& file);

    [[nodiscard]] double capHeight() const { return capHeight_; }
    // From the start of a letter to the start of the next on its line, which may be none.
    using Advances = std::map<std::pair<std::string_view, std::string_view>, double>;
    // Of each letter of `words` and the one after it on its line, and of each before a space with
    // none, since a line may break there. The keys point into `words`.
    Advances advancesOf(std::string_view words);

    using ByLetter = std::map<std::string_view, std::shared_ptr<const Stencil>>;
    // Each letter at `em` pixels, from its start on the baseline.
    struct LetterStencils {
        ByLetter plain;
        ByLetter outlined;  // filled in with the letter
    };
    // The stencils of the letters of `words`, outlined ones only if `outlined`. The keys point
    // into `words`.
    LetterStencils stencilsOf(std::string_view words, int em, bool outlined);

private:
    struct Close {
        void operator()(TTF_Font* font) const;
    };
    using Key = std::tuple<std::string, int, bool>;

    // Where a letter drawn on its own starts, to the right of a space, and its baseline.
    struct Margins {
        int space;
        int ascent;
    };

    // `measure`, `drawOnce`, `pen`, `marginsAt`, `draw` and `keep` need the pen's lock.
    double measure(std::string_view letter, std::string_view next);
    // The letter's stencil, or its outline filled in with `plain` if one is given, drawn unless
    // another thread drew it first.
    std::shared_ptr<const Stencil> drawOnce(std::string_view letter, int em, const Stencil* plain);
    // The font, set to that size and outline.
    TTF_Font* pen(int em, int outline);
    const Margins& marginsAt(int em);
    Stencil draw(std::string_view letter, int em, int outline);
    // The stencil if it is known already, or null.
    std::shared_ptr<const Stencil> known(const Key& key);
    // Kept by the thread that drew it, which looked for it again once it had the pen, so that none
    // is drawn twice.
    std::shared_ptr<const Stencil> keep(const Key& key, Stencil made);

    MappedFile file_;
    double capHeight_ = 0;
    // One thread draws or measures at a time, while others look up what is known. Taken before
    // `mutex_`, never while it is held.
    std::mutex penMutex_;  // over the four below
    std::unique_ptr<TTF_Font, Close> font_;
    int em_ = 0;
    std::map<int, Margins> margins_;           // by em
    std::map<std::string, int> paddedWidths_;  // of a letter between spaces, at the ruler's em
    std::mutex mutex_;                         // over all below
    std::map<std::string, double> advances_;
    std::map<Key, std::shared_ptr<const Stencil>> stencils_;
    std::size_t stencilBytes_ = 0;
};

}  // namespace mirakosu::desktop
