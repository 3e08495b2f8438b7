/*
 * Checks that Crew::share does each part exactly once before it returns, and that a throwing part
 * is reported to the caller while the crew stays usable.
 */
#include "platform/desktop/render/crew.h"

#include <atomic>
#include <stdexcept>

#include <gmock/gmock.h>

namespace mirakosu::desktop {
namespace {

TEST(Crew, DoesEveryPartOnceBeforeItReturns) {
    Crew crew;
    for (const int count : {1, 2, crew.size(), 40}) {
        std::vector<std::atomic<int>> done(count);
        crew.share(count, [&](int part) { ++done[part]; });
        for (const auto& times : done) EXPECT_EQ(times, 1) << count << " parts";
    }
}

TEST(Crew, PassesOnWhatAPartThrowsAndCarriesOn) {
    Crew crew;
    std::atomic<int> done = 0;
    EXPECT_THROW(crew.share(8,
                            [&](int part) {
                                ++done;
                                if (part == 5) throw std::runtime_error("no room");
                            }),
                 std::runtime_error);
    // The part that throws counts itself first, so all 8 are counted, and 3 more make 11.
    EXPECT_EQ(done, 8);
    crew.share(3, [&](int) { ++done; });
    EXPECT_EQ(done, 11);
}

}  // namespace
}  // namespace mirakosu::desktop
