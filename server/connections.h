#pragma once

#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>

namespace mirakosu {

// Gives each open socket a thread, so that a slow client holds up nobody else. When all places
// are taken, the oldest connection is cut to make room.
class Connections {
public:
    static constexpr std::size_t capacity = 256;

    // Runs `talk` on a new thread, then closes the socket.
    void serve(int socket, std::function<void()> talk);

    // Stops waiting for requests, and returns once the answers under way are sent.
    void finish();

private:
    void release(std::list<int>::iterator place);

    std::mutex mutex_;
    std::condition_variable released_;
    std::list<int> sockets_;  // the oldest first
};

}  // namespace mirakosu
