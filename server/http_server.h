#pragma once

#include <string>

#include <httplib.h>

#include "server/connections.h"
#include "server/metered_stream.h"

namespace mirakosu {

// cpp-httplib's server, with a bound on what one client can make it hold or wait for.
class HttpServer : public httplib::Server {
public:
    // The longest upload that the game can write is a third of this.
    static constexpr std::size_t bodyLimit = 32 << 10;

    HttpServer();

    // Takes the port, or with 0 any free one, and returns it. Throws if it cannot be had.
    int open(const std::string& address, int port);

    // Serves until close(), then finishes the answers under way. False if the socket failed first.
    bool run();

    // May be called from another thread, also before run() has begun.
    void close();

private:
    bool process_and_close_socket(socket_t socket) override;
    bool answerNext(MeteredStream& stream);

    Connections connections_;
};

}  // namespace mirakosu
