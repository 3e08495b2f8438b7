#pragma once

#include <functional>
#include <optional>
#include <string>

namespace mirakosu {

class Http {
public:
    // What came of a request. The status is the server's, or 0 when no whole answer came: no
    // connection, no server, a reply cut short or too long, or too long a wait.
    struct Reply {
        int status = 0;
        std::string body;

        // The body of an answer with a success status, or nothing.
        [[nodiscard]] std::optional<std::string> successBody() const {
            return status / 100 == 2 ? std::optional(body) : std::nullopt;
        }
        bool operator==(const Reply&) const = default;
    };
    using Completion = std::function<void(const Reply& reply)>;

    virtual ~Http() = default;

    // Posts a URL-encoded form and returns at once. `done` runs later, between two ticks.
    virtual void post(const std::string& url, const std::string& form, Completion done) = 0;
};

}  // namespace mirakosu
