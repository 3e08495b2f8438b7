#pragma once

#include <functional>
#include <optional>
#include <string>

namespace mirakosu {

class Http {
public:
    // Is given the reply's body, or nothing when the request failed or got an error status.
    using Completion = std::function<void(const std::optional<std::string>& body)>;

    virtual ~Http() = default;

    // Posts a URL-encoded form and returns at once. `done` runs later, between two ticks.
    virtual void post(const std::string& url, const std::string& form, Completion done) = 0;
};

}  // namespace mirakosu
