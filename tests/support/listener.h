#pragma once

#include <stdexcept>
#include <string>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace mirakosu {

// A port on loopback that takes connections and says nothing until told to.
class Listener {
public:
    Listener() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0)
            throw std::runtime_error("cannot listen on loopback");
        listen(socket_, 1);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/path";
    }
    ~Listener() { close(socket_); }

    // Reads one request to the end of its form, then sends the bytes and hangs up.
    void answer(const std::string& form, const std::string& reply) {
        const int client = accept(socket_, nullptr, nullptr);
        char next = 0;
        while (!request.ends_with(form) && read(client, &next, 1) == 1) request += next;
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
    }

    std::string url;
    std::string request;

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

}  // namespace mirakosu
