/*
 * Draws scenes through a Renderer onto canvases in memory and judges the pixels. Several tests
 * draw one scene on two displays, one that carries on from frame to frame and one wiped and
 * invalidated first, so that anything the renderer fails to repaint shows as a difference. The
 * others compare pixels, or the bounds of what was inked, with values worked out from the scene. A
 * scene measures 1280 by 720, so on a display of the default size its units are pixels.
 */
#include "platform/desktop/render/renderer.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <memory>
#include <random>

#include <gmock/gmock.h>

#include "platform/desktop/render/raster.h"

namespace mirakosu::desktop {
namespace {

using scene::Box;
using scene::Clip;
using scene::Colour;
using scene::Picture;
using scene::Rect;
using scene::Text;
using Loading = Renderer::Loading;

// What the canvas shows wherever no clip has painted, beside the scene or within it. `painted`
// counts every other colour as ink.
constexpr std::uint32_t bars = 0x1c1038;
constexpr Colour white = Colour::rgb(0xffffff);
constexpr Colour red = Colour::rgb(0xff0000);
constexpr Colour blue = Colour::rgb(0x0000ff);

// A canvas with a renderer of its own. Its rows are padded, as those of a window may be.
class Display {
public:
    // The canvas points into `pixels_`, so the pixels must be declared before it and never
    // resized. The last value is the length of a row in bytes, padding included: (1280 + 3) * 4 =
    // 5132.
    explicit Display(int width = 1280, int height = 720, Loading loading = Loading::Blocking)
        : pixels_(static_cast<std::size_t>(width + padding) * height),
          canvas_{pixels_.data(), width, height, (width + padding) * 4},
          renderer_(ASSETS, loading) {}

    // The roots are drawn back to front.
    template <typename... Roots>
    std::vector<PixelRect> draw(const Roots&... roots) {
        // The result lists what was repainted, and is empty when nothing had changed since the
        // last frame.
        return renderer_.draw(std::array<const Clip*, sizeof...(roots)>{&roots...}, canvas_);
    }

    template <typename... Roots>
    std::vector<PixelRect> drawAfresh(const Roots&... roots) {
        // Black is not the colour of the bars, so a spot that the repaint leaves out stays visibly
        // wrong. The renderer has to be told, since it would otherwise count on the pixels of the
        // last frame.
        std::ranges::fill(pixels_, 0);
        renderer_.invalidate();
        return draw(roots...);
    }

    [[nodiscard]] std::uint32_t at(int x, int y) const {
        // Rows are stepped over with their padding, and the top byte, which holds no colour, is
        // dropped before any comparison.
        return pixels_[y * (canvas_.width + padding) + x] & 0xffffff;
    }

    [[nodiscard]] PixelRect painted() const {
        return inkedPart(canvas_.width, canvas_.height,
                         [&](int x, int y) { return at(x, y) != bars; });
    }

    // Both displays must be of the same size, as the other is read at this one's coordinates.
    [[nodiscard]] bool looksLike(const Display& other) const {
        const auto differs = [&](int x, int y) { return at(x, y) != other.at(x, y); };
        return inkedPart(canvas_.width, canvas_.height, differs).empty();
    }

private:
    static constexpr int padding = 3;

    std::vector<std::uint32_t> pixels_;
    Canvas canvas_;
    Renderer renderer_;
};

// Changes a scene at random, in every way that shows.
class Meddler {
public:
    explicit Meddler(std::vector<scene::Look> looks) : looks_(std::move(looks)) {
        for (int i = 0; i < 6; ++i) fill(root.add().at({between(200, 1080), between(100, 620)}));
    }

    void meddle() {
        // A change falls on one of the six groups or on one of its four children. Only one change
        // is run in a call, so `clip` is not used again after `fill` has replaced the children.
        Clip& group = *pick(root.children());
        Clip& clip = chance() ? group : *pick(group.children());
        const std::array<std::function<void()>, 10> changes{
            [&] { clip.x += between(-40, 40); },
            [&] { clip.y += between(-1, 1); },
            [&] { clip.scaled(between(0.5, 1.6)); },
            [&] { clip.scaleX *= chance() ? -1 : 1.02; },
            [&] { clip.rotation = chance() ? 0 : between(0, 360); },
            [&] { clip.alpha = chance() ? 1 : between(0, 1); },
            [&] { clip.visible = !clip.visible || chance(); },
            [&] { clip.look = pick(looks_); },
            [&] {
                clip.mask = {Rect::around({}, between(90, 600), 300), between(0, 90)};
            },
            [&] { fill(group); },
        };
        pick(changes)();
    }

    Clip root;

private:
    void fill(Clip& group) {
        group.clear();
        for (int i = 0; i < 4; ++i) {
            group.add({}, pick(looks_)).at({between(-150, 150), between(-150, 150)});
        }
    }

    double between(double low, double high) {
        return std::uniform_real_distribution(low, high)(random_);
    }
    bool chance() { return random_() % 2 == 0; }
    // The choices must not be empty, or the remainder would divide by zero. Groups hold to this
    // because `fill` adds four children each time it clears one.
    template <typename Choices>
    const typename Choices::value_type& pick(const Choices& choices) {
        return choices[random_() % choices.size()];
    }

    // The fixed seed repeats the same changes in each run, so the frame named by a failure can be
    // reached again.
    std::mt19937 random_{7};
    std::vector<scene::Look> looks_;
};

std::vector<scene::Look> shapesAndWords() {
    const Rect area = Rect::around({}, 240, 130);
    return {Box{area, 0, red}, Box{area, 0, blue.faded(0.4)}, Box{area, 30, {red, blue}, white, 4},
            Text{area, "Quickly, jump!", {.size = 40, .outline = blue, .wraps = true}}};
}

TEST(Renderer, ABlockingFrameDependsOnTheSceneAlone) {
    std::vector<scene::Look> looks = shapesAndWords();
    looks.emplace_back(Picture{Rect::around({}, 90, 90), "icons/gem"});
    looks.emplace_back(Picture{Rect::around({}, 90, 90), "icons/gem", red.faded(0.5)});
    looks.emplace_back(Picture{Rect::around({}, 120, 120), "icons/gem", blue});
    looks.emplace_back(Picture{Rect::around({}, 900, 900), "effects/sparkle"});
    Meddler meddler(looks);
    meddler.root.look = Picture{scene::wholeScene, "backdrops/home"};

    // Large enough that a repaint is shared out in bands, while a frame's small changes are not.
    Display running(1401, 840);
    Display repainted(1401, 840);
    for (int frame = 0; frame < 200; ++frame) {
        meddler.meddle();
        running.draw(meddler.root);
        // The running display draws each frame but is compared only at every fourth, so the
        // changes of several frames pile up between two checks. The other one skips the frames
        // between, which may make no difference when loading blocks.
        if (frame % 4 != 0) continue;
        repainted.drawAfresh(meddler.root);
        ASSERT_TRUE(running.looksLike(repainted)) << "frame " << frame;
    }
}

TEST(Renderer, MotionLeavesNoTrailsAndSettlesToFullSharpness) {
    Meddler meddler(shapesAndWords());
    Display running(701, 420, Loading::Background);
    Display repainted(701, 420, Loading::Background);
    // Here both displays draw every frame, so they share their history as well as the scene, and
    // differ only in that one is repainted whole.
    for (int frame = 0; frame < 200; ++frame) {
        meddler.meddle();
        running.draw(meddler.root);
        repainted.drawAfresh(meddler.root);
        ASSERT_TRUE(running.looksLike(repainted)) << "frame " << frame;
    }

    // With the scene at rest, ten frames must be enough to reach what a blocking display shows at
    // its first. After that a draw has nothing left to repaint.
    for (int frame = 0; frame < 10; ++frame) running.draw(meddler.root);
    Display still(701, 420);
    still.draw(meddler.root);
    EXPECT_TRUE(running.looksLike(still));
    EXPECT_THAT(running.draw(meddler.root), testing::IsEmpty());
}

// What lies beneath a large sprite that changes is kept painted apart: it must follow the scene.
TEST(Renderer, AVeilThatFadesOverAChangingSceneShowsItWhole) {
    Meddler meddler(shapesAndWords());
    meddler.root.look = Picture{scene::wholeScene, "backdrops/home"};
    Clip front;
    for (int i = 0; i < 12; ++i) {
        front.add({}, Box{Rect::around({}, 700, 500), 40, blue.faded(0.3)}).at({640, 360});
    }
    // Added last, the veil lies over the twelve boxes and, as `front` is the second root, over the
    // whole other scene.
    Clip& veil = front.add({}, Box{scene::wholeScene, 0, white});

    Display running(701, 420);
    Display repainted(701, 420);
    for (int frame = 0; frame < 120; ++frame) {
        // The fade climbs from 0 in steps of 1/30, reaches 0.5 at frame 15 and jumps from 28/30 to
        // 1 at frame 29, so that the veil is also fully opaque once in each round before it drops
        // back to 0.
        veil.alpha = frame % 30 == 29 ? 1 : (frame % 30) / 30.0;
        // Hiding, shifting and meddling run on cycles of 40, 50 and 3 frames, out of step with the
        // fade of 30, so that they meet in many combinations. On a canvas 701 wide the shift of 3
        // units is about 1.6 pixels.
        veil.visible = frame % 40 < 35;
        front.x = frame % 50 < 25 ? 0 : 3;
        if (frame % 3 == 0) meddler.meddle();
        running.draw(meddler.root, front);
        repainted.drawAfresh(meddler.root, front);
        ASSERT_TRUE(running.looksLike(repainted)) << "frame " << frame;
    }
}

TEST(Renderer, ShowsTheWholeSceneBetweenBarsAndMapsPixelsBack) {
    Clip root;
    // The box reaches 500 units past the scene on each side, so the bars stay clear only if the
    // renderer clips to the scene.
    root.look = Box{scene::wholeScene.inset(-500), 0, red};
    const struct {
        int width;
        int height;
        PixelRect scene;
    } windows[] = {{1600, 720, {160, 0, 1280, 720}}, {640, 640, {0, 140, 640, 360}}};
    for (const auto& [width, height, place] : windows) {
        Display display(width, height);
        display.draw(root);
        EXPECT_EQ(display.painted(), place);
        const Rect edges = place.exact();
        EXPECT_EQ(toScene(width, height, {edges.x, edges.y}), scene::Point{});
        EXPECT_EQ(toScene(width, height, {edges.right(), edges.bottom()}),
                  (scene::Point{1280, 720}));
    }
}

TEST(Renderer, ChildrenInheritMirroringAlphaMasksAndViews) {
    Clip root;
    root.look = Box{scene::wholeScene, 0, blue};
    // The mask spans 100 to 300 each way. Mirroring about x = 200 puts the first child, drawn to
    // the right of its parent's origin, on the left, and the faded one on the right.
    Clip& window = root.add().at({200, 200});
    window.mask = {Rect::around({}, 200, 200), 50};
    window.scaleX = -1;
    window.add({}, Box{{0, -200, 200, 400}, 0, red});
    Clip& faded = window.add();
    faded.alpha = 0.5;
    faded.add({}, Box{{-200, -200, 200, 400}, 0, red}).alpha = 0.4;
    // This would cover both reds with white if it were drawn, but the window is not on view 2.
    window.add({}, Box{scene::wholeScene.centred(), 0, white}).onlyOn(2);

    Display display;
    display.draw(root);
    EXPECT_EQ(display.at(150, 200), 0xff0000U);
    // The alphas multiply: 0.5 * 0.4 = 0.2, so red is 0.2 * 255 = 51 = 0x33, and 204 = 0xcc of the
    // blue remains.
    EXPECT_EQ(display.at(250, 200), 0x3300ccU);
    EXPECT_EQ(display.at(99, 200), 0x0000ffU);
    // The corner is rounded about (150, 150) with a radius of 50. The middle of pixel (105, 105)
    // lies about 63 away, outside it, and that of (114, 114) about 50.2 away, on the edge, where
    // red and blue mix.
    EXPECT_EQ(display.at(105, 105), 0x0000ffU);
    EXPECT_THAT(display.at(114, 114),
                testing::AllOf(testing::Gt(0x0000ffU), testing::Lt(0xff0000U)));
}

// A painted picture shows its shape in the paint, and none of its own colours, in every way that a
// picture can be painted.
TEST(Renderer, AnOpaquePaintShowsOnlyThePicturesShape) {
    const std::function<void(Clip&)> placings[] = {
        [](Clip&) {},
        [](Clip& clip) { clip.alpha = 0.5; },
        [](Clip& clip) { clip.rotation = 30; },
        [](Clip& clip) { clip.scaleX = -1; },
        [](Clip& clip) {
            clip.mask = {Rect::around({}, 150, 120), 50};
        },
    };
    for (std::size_t placing = 0; placing < std::size(placings); ++placing) {
        // Draws the gem over blue in the placing at hand. An empty colour leaves the picture
        // unpainted, which gives the shape to compare with.
        const auto shown = [&](Colour paint) {
            Clip root;
            root.look = Box{scene::wholeScene, 0, blue};
            Clip& art = root.add({}, Picture{Rect::around({}, 200, 200), "icons/gem", paint});
            placings[placing](art.at({640, 360}));
            auto display = std::make_unique<Display>();
            display->draw(root);
            return display;
        };
        const auto inked = [](const Display& display) {
            return inkedPart(1280, 720, [&](int x, int y) { return display.at(x, y) != 0xffU; });
        };
        const auto plain = shown({});
        const auto painted = shown(red);
        EXPECT_EQ(inked(*painted), inked(*plain)) << "placing " << placing;

        // The second placing, at index 1, is the one with half alpha: half of 255 is 127.5, and
        // 0x81 leaves room for rounding. The index must follow if the placings are reordered.
        const unsigned mostRed = placing == 1 ? 0x81 : 0xff;
        long solid = 0;
        for (int y = 0; y < 720; ++y) {
            for (int x = 0; x < 1280; ++x) {
                const std::uint32_t pixel = painted->at(x, y);
                const unsigned r = pixel >> 16;
                // Red over blue holds no green, so any green comes from the picture itself. Red
                // and blue must also add up to 255, give or take 1, since the red covers just as
                // much blue as it adds.
                ASSERT_EQ(pixel >> 8 & 0xff, 0U) << x << ", " << y << ", placing " << placing;
                ASSERT_NEAR(r + (pixel & 0xff), 0xff, 1) << x << ", " << y << ", " << placing;
                ASSERT_LE(r, mostRed) << x << ", " << y << ", placing " << placing;
                // Counts the pixels where the paint is at full strength, to within 1. Without this
                // a paint that came out too faint everywhere would pass the checks above.
                solid += r + 1 >= mostRed ? 1 : 0;
            }
        }
        EXPECT_GT(solid, 5000) << "placing " << placing;
    }
}

TEST(Renderer, TextShrinksToFitItsArea) {
    const Rect area{300, 300, 200, 60};
    const std::string sentence =
        "Twelve brave wizards juggle caf\u00e9 chocolates before breakfast";
    const Text texts[] = {
        {area, "999,999,999,999", {.size = 58, .align = scene::Align::Right}},
        {area, sentence, {.size = 30, .align = scene::Align::Left, .wraps = true}},
        {area, "Unbreakablylongsingleword", {.size = 30, .wraps = true}},
        {area, "Three whole lines\nof heavy letters\nthat are too tall", {.size = 40}},
    };
    Display display;
    Clip root;
    for (const Text& text : texts) {
        root.look = text;
        display.draw(root);
        const PixelRect ink = display.painted();
        // The ink equals its own overlap with the area only if it lies wholly inside, with 2
        // pixels allowed around it.
        EXPECT_EQ(ink.intersected(PixelRect::nearest(area.inset(-2))), ink) << text.words;
        // The text may not shrink further than it needs either: its ink has to be wider than 0.6 *
        // 200 = 120 pixels.
        EXPECT_GT(ink.w, area.w * 0.6) << text.words;
    }
}

TEST(Renderer, CapitalsAreCentredAndTheirOutlineIsWhole) {
    Text text{Rect::around({640, 360}, 400, 100), "HOH", {.size = 100}};
    Display display;
    Clip root;
    root.look = text;
    display.draw(root);
    const Rect letters = display.painted().exact();
    EXPECT_NEAR(letters.centre().x, 640, 1);
    EXPECT_NEAR(letters.centre().y, 360, 1);

    text.style.outline = red;
    root.look = text;
    display.draw(root);
    const Rect outline = display.painted().exact();
    // At size 100 the outline reaches 11 pixels out to the left, the right and the top, but 18
    // below. An outline cut off at any side would fall short of these.
    EXPECT_NEAR(letters.x - outline.x, 11, 1);
    EXPECT_NEAR(outline.right() - letters.right(), 11, 1);
    EXPECT_NEAR(letters.y - outline.y, 11, 1);
    EXPECT_NEAR(outline.bottom() - letters.bottom(), 11 + 7, 1);
}

// The texts of a frame are made side by side, and share the fonts' letters as they are made.
TEST(Renderer, TextsMadeTogetherLookAsThoseMadeOneByOne) {
    Clip root;
    root.look = Box{scene::wholeScene, 0, blue};
    for (int i = 0; i < 48; ++i) {
        // Sizes run from 14 to 155 in steps of 3, on a grid of 8 columns by 6 rows. The larger
        // areas overlap their neighbours, so the order of drawing has to hold too.
        const double size = 14 + i * 3;
        root.add({}, Text{Rect::around({}, size * 5, size * 1.4),
                          std::to_string(i * 7919) + "g!",
                          {.size = size,
                           .weight = static_cast<scene::Weight>(i % 3),
                           .outline = i % 2 == 0 ? red : Colour{}}})
            .at({80.0 + i % 8 * 150, 40.0 + i / 8 * 120});
    }
    Display together;
    together.draw(root);

    Display alone;
    // All are hidden first and then shown one more at a time, so each frame has a single new text
    // to make, and the last frame holds all 48.
    for (const auto& text : root.children()) text->visible = false;
    for (const auto& text : root.children()) {
        text->visible = true;
        alone.draw(root);
    }
    EXPECT_TRUE(together.looksLike(alone));
}

TEST(Renderer, WhiteArtHasNoDarkFringe) {
    Clip root;
    root.look = Box{scene::wholeScene, 0, white};
    root.add({}, Picture{{0, 0, 30, 30}, "effects/sparkle"});
    Display display;
    display.draw(root);
    // White on white should leave no trace. Edges blended with the black of clear pixels would be
    // darker, and testing red alone is enough to find a grey.
    const auto isDark = [&](int x, int y) { return display.at(x, y) >> 16 < 0xf0; };
    EXPECT_TRUE(inkedPart(30, 30, isDark).empty());
}

TEST(Renderer, AMissingOrDamagedPictureIsNamed) {
    const std::string damaged = testing::TempDir() + "mirakosu-damaged-picture";
    std::ofstream(damaged + ".webp") << "RIFF, but no more than that";
    Display display;
    Clip root;
    for (const std::string& name : {std::string("icons/nothing"), damaged}) {
        root.look = Picture{{0, 0, 50, 50}, name};
        // One display draws both names, so the renderer must also get over the first failure. A
        // failed expectation does not leave the test, so the file is still removed below.
        EXPECT_THAT([&] { display.draw(root); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(name)));
    }
    std::filesystem::remove(damaged + ".webp");
}

}  // namespace
}  // namespace mirakosu::desktop
