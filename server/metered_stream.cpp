/*
 * Stands between the HTTP library and a client's socket, handing out received bytes against an
 * allowance and gathering the answer until flush(). A call of allow() restarts the count but
 * leaves unread_ alone, so bytes that arrived along with a head are still there for the body.
 * Before it waits for the client, read() sends what is unsent, since the client may be waiting for
 * that.
 */
#include "server/metered_stream.h"

#include <algorithm>
#include <cctype>

#include <netdb.h>
#include <sys/socket.h>

namespace mirakosu {
namespace {

constexpr std::size_t drainLimit = 64 << 20;

// An IPv4 client of an IPv6 socket is given in its IPv4 form.
std::string peerOf(int socket) {
    sockaddr_storage storage{};
    socklen_t size = sizeof storage;
    auto* address = reinterpret_cast<sockaddr*>(&storage);
    char name[NI_MAXHOST] = "";
    if (getpeername(socket, address, &size) == 0) {
        // On failure the name stays empty, and so does the result.
        getnameinfo(address, size, name, sizeof name, nullptr, 0, NI_NUMERICHOST);
    }
    constexpr std::string_view mapped = "::ffff:";
    const std::string peer = name;
    return peer.starts_with(mapped) ? peer.substr(mapped.size()) : peer;
}

}  // namespace

MeteredStream::MeteredStream(int socket) : socket_(socket), peer_(peerOf(socket)) {}

void MeteredStream::allow(std::size_t bytes, std::string_view forbidden) {
    forbidden_ = forbidden;
    lastRead_.clear();
    allowance_ = bytes;
    bytesRead_ = 0;
}

bool MeteredStream::flush() {
    if (unsent_.empty()) return true;

    // MSG_NOSIGNAL makes a vanished client an error here instead of a SIGPIPE that ends the
    // process.
    const ssize_t sent = send(socket_, unsent_.data(), unsent_.size(), MSG_NOSIGNAL);
    const bool whole = sent == std::ssize(unsent_);
    unsent_.clear();
    return whole;
}

void MeteredStream::drain() {
    shutdown(socket_, SHUT_WR);
    // Each receive() overwrites the buffer, which is what discards the bytes.
    for (std::size_t bytes = 0; bytes < drainLimit && receive();) bytes += unread_.size();
}

ssize_t MeteredStream::read(char* bytes, std::size_t size) {
    if (bytesRead_ == allowance_) return -1;
    if (unread_.empty() && !(flush() && receive())) return -1;

    // With 100 bytes allowed and plenty buffered, two reads of 60 give 60 and 40, and a third
    // fails.
    const std::size_t count = unread_.copy(bytes, std::min(size, allowance_ - bytesRead_));
    unread_.remove_prefix(count);
    bytesRead_ += count;
    return meetsForbidden({bytes, count}) ? -1 : static_cast<ssize_t>(count);
}

ssize_t MeteredStream::write(const char* bytes, std::size_t size) {
    unsent_.append(bytes, size);
    return static_cast<ssize_t>(size);
}

// False once the client has gone, or has been silent for the socket's time limit.
bool MeteredStream::receive() {
    const ssize_t count = recv(socket_, buffer_.data(), buffer_.size(), 0);
    if (count <= 0) return false;

    unread_ = {buffer_.data(), static_cast<std::size_t>(count)};
    return true;
}

bool MeteredStream::meetsForbidden(std::string_view bytes) {
    if (forbidden_.empty()) return false;

    for (const unsigned char byte : bytes) {
        // Kept from one read to the next, so a forbidden text split between two reads is still
        // met.
        lastRead_ += static_cast<char>(std::tolower(byte));
        if (lastRead_.ends_with(forbidden_)) return true;
    }
    return false;
}

}  // namespace mirakosu
