#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/desktop/render/raster.h"

namespace mirakosu::desktop {

// Puts a helper thread behind the one that ticks and draws. Woken by that one, an equal thread may
// take its core from it for milliseconds; one that is behind does not take the core from the
// thread that runs when it wakes.
void standBehind(std::jthread& helper);

// A few threads that make rasters in the order in which they are asked for, and sleep otherwise.
class Workers {
public:
    Workers();

    std::future<Raster> start(std::function<Raster()> job);

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::packaged_task<Raster()>> queue_;
    std::vector<std::jthread> threads_;  // last, so that they end before the rest
};

}  // namespace mirakosu::desktop
