#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "platform/http.h"

namespace mirakosu::desktop {

// Posts over http and https. Requests move on, and their outcomes are delivered, only inside
// `poll` and `waitAll`; time spent elsewhere hardly counts towards their limit.
class CurlHttp : public Http {
public:
    explicit CurlHttp(std::chrono::milliseconds limit = std::chrono::seconds(15));
    ~CurlHttp() override;

    void post(const std::string& url, const std::string& form, Completion done) override;

    // Delivers the outcomes that have come. Never blocks.
    void poll();
    // Waits for every request under way, then delivers the outcomes in the order of posting.
    void waitAll();

private:
    class Requests;

    void refuse();

    std::chrono::milliseconds limit_;
    std::unique_ptr<Requests> requests_;  // made by the first post: most runs never need it
    std::vector<Completion> refused_;
};

}  // namespace mirakosu::desktop
