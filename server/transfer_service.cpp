#include "server/transfer_service.h"

#include <cstdio>
#include <regex>
#include <utility>

#include "data/form.h"

namespace mirakosu {
namespace {

using Clock = GuessLimiter::Clock;

constexpr const char* forwardedHeader = "X-Forwarded-For";
constexpr std::size_t longestAddress = 45;

// The library takes paths as regular expressions.
std::string patternFor(std::string_view path) {
    return std::regex_replace(std::string(path), std::regex("\\."), "\\.");
}

}  // namespace

TransferService::TransferService(SaveStore& store, std::string proxy)
    : store_(store), proxy_(std::move(proxy)) {}

void TransferService::install(HttpServer& server) {
    const auto route = [&](std::string_view path, Handler handler) {
        server.Post(patternFor(path),
                    [this, handler](const httplib::Request& request, httplib::Response& response,
                                    const httplib::ContentReader& read) {
                        const auto [status, form] = answer(handler, request, read);
                        response.status = static_cast<int>(status);
                        response.set_content(form, std::string(formContentType));
                    });
    };
    route(uploadPath, &TransferService::upload);
    route(restorePath, &TransferService::restore);
}

// Reads the body and hands it on. Nothing that a request holds is ever logged.
TransferService::Answer TransferService::answer(Handler handler, const httplib::Request& request,
                                                const httplib::ContentReader& read) {
    std::string body;
    const bool whole = read([&](const char* bytes, std::size_t size) {
        return body.append(bytes, size).size() <= HttpServer::bodyLimit;
    });
    const auto stated = request.get_header_value<std::uint64_t>("Content-Length");
    if (stated > HttpServer::bodyLimit || body.size() > HttpServer::bodyLimit)
        return {Status::TooLarge};
    if (!whole) return {Status::BadRequest};

    try {
        return (this->*handler)(clientOf(request), body);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "mirakosu-server: the database failed: %s\n", failure.what());
        return {Status::ServerError};
    }
}

// Whatever its answer, an upload tells whether its number was taken, so every one is a guess. It
// is counted before the copy is kept, so that uploads sent side by side cannot outrun the limiter.
TransferService::Answer TransferService::upload(const std::string& client,
                                                const std::string& body) {
    if (limiter_.bars(client, Clock::now())) return {Status::TooManyRequests};

    const auto sent = readUploadForm(body);
    if (!sent) return {Status::BadRequest};
    if (!limiter_.allowGuess(client, Clock::now())) return {Status::TooManyRequests};
    return {store_.keep(*sent) ? Status::Ok : Status::Conflict};
}

// A restore that finds its copy is no guess. A barred address is turned away before the look-up,
// since the time that a look-up takes would tell it whether the number is taken. The limiter is
// asked again after the look-up, so that guesses sent side by side cannot outrun it.
TransferService::Answer TransferService::restore(const std::string& client,
                                                 const std::string& body) {
    if (limiter_.bars(client, Clock::now())) return {Status::TooManyRequests};

    const auto account = readRestoreForm(body);
    if (!account) return {Status::BadRequest};

    const auto copy = store_.find(*account);
    const auto now = Clock::now();
    const bool barred = copy ? limiter_.bars(client, now) : !limiter_.allowGuess(client, now);
    if (barred) return {Status::TooManyRequests};
    return {Status::Ok, restoreReply(copy)};
}

// Only the last forwarded address is the proxy's own word: the client may have made up the rest.
std::string TransferService::clientOf(const httplib::Request& request) const {
    const std::size_t headers = request.get_header_value_count(forwardedHeader);
    if (proxy_.empty() || request.remote_addr != proxy_ || headers == 0) return request.remote_addr;

    const std::string chain = request.get_header_value(forwardedHeader, headers - 1);
    return chain.substr(chain.find_last_of(", ") + 1, longestAddress);
}

}  // namespace mirakosu
