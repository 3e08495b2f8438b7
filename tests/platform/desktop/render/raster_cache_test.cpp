#include "platform/desktop/render/raster_cache.h"

#include <future>
#include <limits>

#include <gmock/gmock.h>

namespace mirakosu::desktop {
namespace {

using scene::Picture;
using scene::Rect;
using scene::Text;

const Picture gem{Rect::around({}, 50, 50), "icons/gem"};
const Text words{Rect::around({}, 200, 40), "Gems!"};

// A cache that makes whatever a still look asks for at once, in a frame of its own, after which it
// keeps no more than `budget` bytes.
struct Cache {
    SharedRaster show(const scene::Look& look, Size size,
                      std::size_t budget = std::numeric_limits<std::size_t>::max(),
                      bool patient = false) {
        cache.beginFrame(patient);
        cache.find(look, size, Sizing::Still, false);
        cache.gather(crew, true, {});
        SharedRaster raster = cache.find(look, size, Sizing::Still, false);
        cache.endFrame(budget);
        return raster;
    }

    Crew crew;
    RasterCache cache{ASSETS};
};

TEST(RasterCache, AStillPictureIsStretchedALittleButAStillTextIsMadeAgain) {
    Cache cache;
    const SharedRaster picture = cache.show(gem, {50, 50});
    EXPECT_EQ(cache.show(gem, {50.8, 49.3}), picture);
    EXPECT_NE(cache.show(gem, {53, 50}), picture);

    const SharedRaster text = cache.show(words, {200, 40});
    EXPECT_NE(cache.show(words, {201, 40}), text);
}

// Letters that grow are drawn from smaller ones, which a still text never shows.
TEST(RasterCache, ATextDrawnAsItChangesSizeServesNoStillOne) {
    Cache cache;
    // Letters of 45 pixels where it is made: from 96 when still, and from 64 as they grow.
    const Text title{Rect::around({}, 200, 50), "VICTORY!", {.size = 32}};
    cache.cache.beginFrame();
    cache.cache.find(title, {200, 50}, Sizing::Changing, false);
    cache.cache.gather(cache.crew, true, {});
    const SharedRaster growing = cache.cache.find(title, {200, 50}, Sizing::Changing, false);
    cache.cache.endFrame(std::numeric_limits<std::size_t>::max());
    ASSERT_NE(growing, nullptr);

    const SharedRaster still = cache.show(title, growing->frame);
    EXPECT_EQ(still->frame, growing->frame);
    EXPECT_NE(still->pixels, growing->pixels);
}

// A small picture is kept once it has come back, or from the first if a touch waited for it.
TEST(RasterCache, ASmallPictureThatComesBackOrWasWaitedForIsKeptBeyondTheBudget) {
    const Picture backdrop{Rect::around({}, 400, 225), "backdrops/home"};
    const struct {
        Picture picture;
        Size size;
        bool waitedFor;
        bool keptAtOnce;
        bool keptOnReturn;
    } pictures[] = {
        {gem, {50, 50}, false, false, true},
        {gem, {50, 50}, true, true, true},
        {backdrop, {400, 225}, false, false, false},
        {backdrop, {400, 225}, true, false, false},
    };
    for (const auto& [picture, size, waitedFor, keptAtOnce, keptOnReturn] : pictures) {
        Cache cache;
        const auto afterAnother = [&] {
            cache.show(words, {200, 40}, 0);
            return cache.show(picture, size, 0);
        };
        const SharedRaster first = cache.show(picture, size, 0, waitedFor);
        const SharedRaster cameBack = afterAnother();
        EXPECT_EQ(cameBack == first, keptAtOnce) << picture.name << waitedFor;
        EXPECT_EQ(afterAnother() == cameBack, keptOnReturn) << picture.name << waitedFor;
    }
}

TEST(Allowance, ASmallPictureNeedNotWaitBehindALargeOne) {
    constexpr std::size_t whole = 4096;
    Allowance allowance(whole);
    allowance.take(whole - 10);
    const auto taking = [&](std::size_t bytes) {
        return std::async(std::launch::async, [&allowance, bytes] { allowance.take(bytes); });
    };
    std::future<void> small = taking(whole / Allowance::smallShare);
    const bool smallWent = small.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    std::future<void> large = taking(whole / 2);
    EXPECT_EQ(large.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);

    allowance.give(whole - 10);
    small.get();
    large.get();
    EXPECT_TRUE(smallWent);
}

}  // namespace
}  // namespace mirakosu::desktop
