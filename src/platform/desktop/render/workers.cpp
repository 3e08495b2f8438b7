#include "platform/desktop/render/workers.h"

#include <algorithm>

#include <pthread.h>
#include <sched.h>

namespace mirakosu::desktop {

void hireBehind(std::vector<std::jthread>& helpers, unsigned count,
                const std::function<void()>& work) {
    const sched_param unranked{};
    while (helpers.size() < count) {
        helpers.emplace_back(work);
        pthread_setschedparam(helpers.back().native_handle(), SCHED_BATCH, &unranked);
    }
}

Workers::Workers() {
    try {
        hireBehind(threads_, std::clamp(std::thread::hardware_concurrency() / 2, 2U, 4U),
                   [this] { work(); });
    } catch (...) {
        stop();
        throw;
    }
}

Workers::~Workers() {
    stop();
}

void Workers::stop() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
}

// Waking a thread can cost the one that wakes it milliseconds, so the thread that asks wakes a
// helper only for the first job in the queue, and each helper that takes a job wakes another while
// jobs are left.
std::future<Raster> Workers::start(std::function<Raster()> job) {
    std::future<Raster> raster;
    bool first = false;
    {
        const std::scoped_lock lock(mutex_);
        first = queue_.empty();
        raster = queue_.emplace_back(std::move(job)).get_future();
    }
    if (first) wake_.notify_one();
    return raster;
}

void Workers::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        std::packaged_task<Raster()> job = std::move(queue_.front());
        queue_.pop_front();
        const bool more = !queue_.empty();
        lock.unlock();
        if (more) wake_.notify_one();
        job();
        lock.lock();
    }
}

}  // namespace mirakosu::desktop
