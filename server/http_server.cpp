#include "server/http_server.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace mirakosu {
namespace {

constexpr std::size_t headLimit = 4 << 10;
constexpr int silenceSeconds = 10;

// The library parses this header with a regular expression that can take megabytes of stack.
constexpr std::string_view rangeHeader = "\nrange:";

// Connections starts the threads, so the library's own pool is not wanted.
struct NoQueue : httplib::TaskQueue {
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

// The library's default, SO_REUSEPORT, would let a second server share the port unnoticed.
void allowRestart(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

// Keeps the library from inflating or parsing the body.
void makePlain(httplib::Request& request) {
    request.headers.erase("Content-Encoding");
    request.headers.erase("Content-Type");
}

std::optional<std::size_t> statedLength(const httplib::Request& request) {
    if (request.has_header("Transfer-Encoding")) return std::nullopt;
    return request.get_header_value<std::uint64_t>("Content-Length");
}

// A body that is announced as too large is refused without waiting for it.
std::size_t allowanceFor(std::optional<std::size_t> length) {
    if (!length) return 2 * HttpServer::bodyLimit;  // leaves room for the framing of chunks
    return *length <= HttpServer::bodyLimit ? *length : 0;
}

}  // namespace

HttpServer::HttpServer() {
    new_task_queue = [] { return new NoQueue; };
    set_socket_options(allowRestart);
    set_tcp_nodelay(true);
    set_read_timeout(silenceSeconds);
    set_write_timeout(silenceSeconds);
    set_keep_alive_timeout(silenceSeconds);
    set_payload_max_length(bodyLimit);
}

int HttpServer::open(const std::string& address, int port) {
    errno = 0;
    const int bound = port == 0                     ? bind_to_any_port(address)
                      : bind_to_port(address, port) ? port
                                                    : -1;
    if (bound < 0) {
        throw std::runtime_error("cannot listen on " + address + " port " + std::to_string(port) +
                                 ": " + (errno ? std::strerror(errno) : "no such address"));
    }
    ::listen(svr_sock_, SOMAXCONN);  // the library lets only five clients queue
    return bound;
}

bool HttpServer::run() {
    const bool closedOnPurpose = listen_after_bind();
    connections_.finish();
    return closedOnPurpose;
}

void HttpServer::close() {
    const socket_t socket = svr_sock_.exchange(INVALID_SOCKET);
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
}

bool HttpServer::process_and_close_socket(socket_t socket) {
    connections_.serve(socket, [this, socket] {
        MeteredStream stream(socket);
        while (svr_sock_ != INVALID_SOCKET && answerNext(stream)) continue;
    });
    return true;
}

// False when the connection is over. What is left of a refused body is never read as a request.
bool HttpServer::answerNext(MeteredStream& stream) {
    std::optional<std::size_t> bodyLength;
    bool lastRequest = false;
    stream.allow(headLimit, rangeHeader);
    const bool answered = process_request(stream, false, lastRequest, [&](httplib::Request& head) {
        makePlain(head);
        bodyLength = statedLength(head);
        stream.allow(allowanceFor(bodyLength));
    });
    if (!stream.flush()) return false;
    if (answered && bodyLength == stream.bytesRead()) return !lastRequest;

    if (stream.bytesRead() > 0 || answered) stream.drain();
    return false;
}

}  // namespace mirakosu
