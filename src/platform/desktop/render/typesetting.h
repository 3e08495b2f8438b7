#pragma once

#include <string_view>
#include <vector>

#include "platform/desktop/render/typeface.h"
#include "platform/scene/look.h"

namespace mirakosu::desktop {

struct Letter {
    std::string_view character;
    double x = 0;  // from the start of its line
};

struct Line {
    std::vector<Letter> letters;
    double width = 0;
    scene::Point start;  // on the baseline, from the corner of the text's area
};

// A text in lines, in scene units, so that it breaks alike in every window.
struct Paragraph {
    double size = 0;
    std::vector<Line> lines;
};

// Breaks, shrinks and aligns the words to fit their area. The letters point into `text`.
Paragraph typeset(const scene::Text& text, Typeface& typeface);

}  // namespace mirakosu::desktop
