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

// Starts `count` helper threads that each run `work`, behind the one that ticks and draws. Woken
// by that one, an equal thread may take its core from it for milliseconds; one that is behind does
// not take the core from the thread that runs when it wakes. If one cannot be started, this throws
// with those already started in `helpers`.
void hireBehind(std::vector<std::jthread>& helpers, unsigned count,
                const std::function<void()>& work);

// A few threads that make rasters in the order in which they are asked for, and sleep otherwise.
class Workers {
public:
    Workers();
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    std::future<Raster> start(std::function<Raster()> job);

private:
    // Asks the threads to end, each once it is done with its job: jobs still queued are dropped.
    void stop();
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<Raster()>> queue_;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;  // last, so that they end before the rest
};

}  // namespace mirakosu::desktop
