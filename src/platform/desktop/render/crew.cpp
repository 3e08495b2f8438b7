/*
 * Hands out the parts of one job by a counter under a mutex, which is let go while a part runs.
 * `share` sets the job up, wakes the helpers waiting in `work`, takes parts itself through
 * `takeParts`, then sleeps until the last one is done.
 */
#include "platform/desktop/render/crew.h"

#include <algorithm>
#include <utility>

#include "platform/desktop/render/workers.h"

namespace mirakosu::desktop {

Crew::Crew() {
    try {
        // The hardware count may be 0 where it is unknown, which still gives one helper; 8 gives
        // four and 16 gives five.
        hireBehind(threads_, std::clamp(std::thread::hardware_concurrency() / 2, 1U, 5U),
                   [this] { work(); });
    } catch (...) {
        // No destructor runs after a throw here, yet the threads already hired are joined, and
        // would sleep on without this.
        stop();
        throw;
    }
}

Crew::~Crew() {
    stop();
}

void Crew::stop() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
}

// The crew is woken once the lock is free, so that the helpers do not wake into a lock that is
// held.
void Crew::share(int count, const std::function<void(int)>& part) {
    if (count == 0) return;
    std::unique_lock lock(mutex_);
    part_ = &part;
    next_ = 0;
    count_ = count;
    unfinished_ = count;
    failure_ = nullptr;
    lock.unlock();
    wake_.notify_all();
    lock.lock();
    takeParts(lock);
    // No part being left to take does not mean that all are done: a helper may still be using
    // `part`, which belongs to the caller.
    finished_.wait(lock, [this] { return unfinished_ == 0; });
    part_ = nullptr;
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Crew::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || next_ < count_; });
        if (stopping_) return;
        takeParts(lock);
    }
}

void Crew::takeParts(std::unique_lock<std::mutex>& lock) {
    while (next_ < count_) {
        const int index = next_++;
        lock.unlock();
        std::exception_ptr failure;
        try {
            (*part_)(index);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        // The first failure is kept, and the parts that are left still run.
        if (failure && !failure_) failure_ = failure;
        if (--unfinished_ == 0) finished_.notify_all();
    }
}

}  // namespace mirakosu::desktop
