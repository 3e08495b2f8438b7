#pragma once

#include <array>
#include <string>
#include <string_view>

#include <httplib.h>

namespace mirakosu {

// A client's socket that hands out only as many bytes as it is allowed to. Left to itself,
// cpp-httplib would keep a header of any length in memory.
class MeteredStream : public httplib::Stream {
public:
    explicit MeteredStream(int socket);

    // Starts a new count. Reading fails past `bytes`, or on meeting `forbidden` in either case.
    void allow(std::size_t bytes, std::string_view forbidden = {});
    [[nodiscard]] std::size_t bytesRead() const { return bytesRead_; }

    // Sends what was written, in one piece.
    bool flush();

    // Discards what the client still sends. Closing on unread bytes would lose it the answer.
    void drain();

    ssize_t read(char* bytes, std::size_t size) override;
    ssize_t write(const char* bytes, std::size_t size) override;
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string& ip, int&) const override { ip = peer_; }
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return socket_; }

private:
    bool receive();
    bool meetsForbidden(std::string_view bytes);

    int socket_;
    std::string peer_;
    std::array<char, 8192> buffer_;
    std::string_view unread_;
    std::string unsent_;
    std::size_t allowance_ = 0;
    std::size_t bytesRead_ = 0;
    std::string_view forbidden_;  // in lower case
    std::string lastRead_;
};

}  // namespace mirakosu
