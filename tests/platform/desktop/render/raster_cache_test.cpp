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
                      std::size_t budget = std::numeric_limits<std::size_t>::max()) {
        cache.beginFrame();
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

TEST(RasterCache, ASmallPictureThatComesBackIsKeptBeyondTheBudget) {
    const struct {
        Picture picture;
        Size size;
        bool kept;
    } pictures[] = {
        {gem, {50, 50}, true},
        {{Rect::around({}, 400, 225), "backdrops/home"}, {400, 225}, false},
    };
    for (const auto& [picture, size, kept] : pictures) {
        Cache cache;
        const auto afterAnother = [&] {
            cache.show(words, {200, 40}, 0);
            return cache.show(picture, size, 0);
        };
        const SharedRaster first = cache.show(picture, size, 0);
        const SharedRaster cameBack = afterAnother();
        EXPECT_NE(cameBack, first) << picture.name;
        EXPECT_EQ(afterAnother() == cameBack, kept) << picture.name;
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
