#include "platform/desktop/render/typeface.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace mirakosu::desktop {
namespace {

const std::filesystem::path font = std::filesystem::path(ASSETS) / "fonts" / "Mplus2-Black.otf";

// Pairs that the font kerns, letters that come before or after several others, a letter of two
// bytes, a line break and spaces.
const std::string words = "Lv.!) LvW\n\"#é W!!";

// Each letter with the one after it on its line, or none at the end of a line, which a line that
// breaks at a space has too.
std::vector<std::pair<std::string, std::string>> neighbours() {
    return {{"L", "v"}, {"v", "."}, {".", "!"}, {"!", ")"},  {")", " "}, {")", ""},
            {" ", "L"}, {"v", "W"}, {"W", ""},  {"\"", "#"}, {"#", "é"}, {"é", " "},
            {"é", ""},  {" ", "W"}, {"W", "!"}, {"!", "!"},  {"!", ""}};
}

// Each pair is measured by a font that has measured nothing else.
TEST(Typeface, MeasuringATextAtOnceGivesWhatEachPairWouldOnItsOwn) {
    const auto alone = [](const std::string& letter, const std::string& next) {
        return Typeface(font).advancesOf(letter + next).at({letter, next});
    };
    const Typeface::Advances atOnce = Typeface(font).advancesOf(words);
    EXPECT_EQ(atOnce.size(), neighbours().size());
    for (const auto& [letter, next] : neighbours()) {
        EXPECT_EQ(atOnce.at({letter, next}), alone(letter, next)) << letter << next;
    }
    EXPECT_NE(alone("!", ")"), alone("!", "a")) << "no kerning to test";
}

TEST(Typeface, DrawingATextsLettersAtOnceGivesWhatEachWouldOnItsOwn) {
    const Typeface::LetterStencils atOnce = Typeface(font).stencilsOf(words, 64, true);
    for (const auto& [letter, next] : neighbours()) {
        const Typeface::LetterStencils alone = Typeface(font).stencilsOf(letter, 64, true);
        for (const auto& [made, drawnAlone] :
             {std::pair(atOnce.plain, alone.plain), std::pair(atOnce.outlined, alone.outlined)}) {
            EXPECT_EQ(made.at(letter)->bounds, drawnAlone.at(letter)->bounds) << letter;
            EXPECT_EQ(made.at(letter)->ink, drawnAlone.at(letter)->ink) << letter;
        }
    }
    EXPECT_TRUE(Typeface(font).stencilsOf(words, 64, false).outlined.empty());
}

}  // namespace
}  // namespace mirakosu::desktop
