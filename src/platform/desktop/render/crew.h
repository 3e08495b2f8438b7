#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace mirakosu::desktop {

// A few threads that take parts of one job alongside the thread that asks for it, and sleep
// otherwise.
class Crew {
public:
    Crew();
    ~Crew();
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;

    // With the thread that asks.
    [[nodiscard]] int size() const { return static_cast<int>(threads_.size()) + 1; }

    // Runs part(0) to part(count - 1), some on the crew and the rest on this thread, and returns
    // once all are done. What a part throws is thrown here. One thread asks at a time, and a part
    // asks for nothing.
    void share(int count, const std::function<void(int)>& part);

private:
    // Asks the threads to end, each once it is done with its part.
    void stop();
    void work();
    // Takes parts until none is left. Called with the lock held, and returns with it held.
    void takeParts(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    const std::function<void(int)>* part_ = nullptr;
    int next_ = 0;
    int count_ = 0;
    int unfinished_ = 0;
    std::exception_ptr failure_;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;  // last, so that they end before the rest
};

}  // namespace mirakosu::desktop
