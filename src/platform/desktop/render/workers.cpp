#include "platform/desktop/render/workers.h"

#include <algorithm>

#include <pthread.h>
#include <sched.h>

namespace mirakosu::desktop {

void standBehind(std::jthread& helper) {
    const sched_param unranked{};
    pthread_setschedparam(helper.native_handle(), SCHED_BATCH, &unranked);
}

Workers::Workers() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 2U, 4U);
    while (threads_.size() < count) {
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
        standBehind(threads_.back());
    }
}

std::future<Raster> Workers::start(std::function<Raster()> job) {
    const std::scoped_lock lock(mutex_);
    wake_.notify_one();
    return queue_.emplace_back(std::move(job)).get_future();
}

void Workers::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
        std::packaged_task<Raster()> job = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace mirakosu::desktop
