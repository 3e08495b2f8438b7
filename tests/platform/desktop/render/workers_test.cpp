#include "platform/desktop/render/workers.h"

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

namespace mirakosu::desktop {
namespace {

// Only the first job wakes a helper, which wakes the next: the jobs must still run side by side.
TEST(Workers, JobsAskedForTogetherRunSideBySide) {
    constexpr int together = 2;
    std::mutex mutex;
    std::condition_variable arrived;
    int running = 0;
    const auto meetTheOthers = [&] {
        std::unique_lock lock(mutex);
        ++running;
        arrived.notify_all();
        const bool met =
            arrived.wait_for(lock, std::chrono::seconds(10), [&] { return running >= together; });
        return Raster(Size{met ? 2.0 : 1.0, 1});
    };

    Workers workers;
    // Until they are asleep, the helpers would find the jobs without being woken.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::vector<std::future<Raster>> jobs;
    for (int job = 0; job < together; ++job) jobs.push_back(workers.start(meetTheOthers));
    for (std::future<Raster>& job : jobs) {
        ASSERT_EQ(job.wait_for(std::chrono::seconds(30)), std::future_status::ready);
        EXPECT_EQ(job.get().frame.w, 2);
    }
}

}  // namespace
}  // namespace mirakosu::desktop
