#pragma once

#include <string>

#include "server/guess_limiter.h"
#include "server/http_server.h"
#include "server/save_store.h"

namespace mirakosu {

// Answers the game's two requests.
class TransferService {
public:
    // Requests from the address `proxy`, if it is not empty, count for the client that they name.
    TransferService(SaveStore& store, std::string proxy);

    void install(HttpServer& server);

private:
    using Status = TransferStatus;
    struct Answer {
        Status status;
        std::string form;
    };
    using Handler = Answer (TransferService::*)(const std::string& client, const std::string& body);

    Answer answer(Handler handler, const httplib::Request& request,
                  const httplib::ContentReader& read);
    Answer upload(const std::string& client, const std::string& body);
    Answer restore(const std::string& client, const std::string& body);
    [[nodiscard]] std::string clientOf(const httplib::Request& request) const;

    SaveStore& store_;
    std::string proxy_;
    GuessLimiter limiter_;
};

}  // namespace mirakosu
