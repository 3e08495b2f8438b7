#include "platform/desktop/render/typesetting.h"

#include <gtest/gtest.h>

namespace mirakosu::desktop {
namespace {

// Lines broken at every space, at line breaks and around spaces of their own: every pair of
// letters that setting them asks for was looked up beforehand.
TEST(Typesetting, WrapsTextsWithSpacesAndBreaksAnywhere) {
    Typeface typeface(std::filesystem::path(ASSETS) / "fonts" / "Mplus2-Bold.otf");
    const struct {
        const char* words;
        std::size_t lines;
    } cases[] = {
        {"", 1},    {"calm hearts", 2}, {"calm  hearts", 2}, {"Ten calm hearts\nthree", 4},
        {"a\n", 2}, {"a\n\nb", 3},      {"été été", 2},      {"Lv. 47 Lv. 25", 4},
    };
    for (const auto& [words, lines] : cases) {
        const scene::Text text{
            scene::Rect::around({}, 40, 400), words, {.size = 20, .wraps = true}};
        EXPECT_EQ(typeset(text, typeface).lines.size(), lines) << words;
    }
}

}  // namespace
}  // namespace mirakosu::desktop
