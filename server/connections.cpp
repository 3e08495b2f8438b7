/*
 * Each socket keeps a place in one list from its arrival until release() closes it, and both
 * serve() and finish() sleep until that list shrinks.
 */
#include "server/connections.h"

#include <system_error>
#include <thread>
#include <utility>

#include <sys/socket.h>
#include <unistd.h>

namespace mirakosu {

void Connections::serve(int socket, std::function<void()> talk) {
    std::unique_lock lock(mutex_);
    // Shutting down ends the oldest thread's blocked reads, so its work can return and release()
    // its place.
    if (sockets_.size() == capacity) shutdown(sockets_.front(), SHUT_RDWR);
    released_.wait(lock, [&] { return sockets_.size() < capacity; });
    const auto place = sockets_.insert(sockets_.end(), socket);
    lock.unlock();

    try {
        std::thread([this, place, work = std::move(talk)] {
            work();
            release(place);
        }).detach();
    } catch (const std::system_error&) {
        release(place);  // out of threads: this client is turned away and the others go on
    }
}

void Connections::finish() {
    std::unique_lock lock(mutex_);
    for (const int socket : sockets_) shutdown(socket, SHUT_RD);
    released_.wait(lock, [&] { return sockets_.empty(); });
}

void Connections::release(std::list<int>::iterator place) {
    const std::scoped_lock lock(mutex_);
    // Closed under the lock, so that no shutdown() here can hit a number already reused.
    close(*place);
    sockets_.erase(place);
    released_.notify_all();
}

}  // namespace mirakosu
