#include "platform/desktop/device/curl_http.h"

#include <algorithm>
#include <list>
#include <utility>

#include <curl/curl.h>

namespace mirakosu::desktop {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t longestReply = std::size_t{256} * 1024;
// A longer gap between two turns means that the game was asleep, not that the server was slow.
constexpr Clock::duration longestTurn = std::chrono::milliseconds(250);
constexpr int waitMilliseconds = 20;

struct Request {
    Http::Completion done;
    Clock::duration timeLeft;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    std::string reply;
    bool finished = false;
    bool succeeded = false;
};

std::size_t collect(char* bytes, std::size_t /*always one*/, std::size_t count, void* request) {
    std::string& reply = static_cast<Request*>(request)->reply;
    if (reply.size() + count > longestReply) return 0;
    reply.append(bytes, count);
    return count;
}

void describe(Request& request, const std::string& url, const std::string& form) {
    CURL* handle = request.handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // A number is all it takes to fetch a save: it goes only to a server that proves its name.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, form.c_str());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &request);
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    // Giving up on a request must not wait for a name lookup that hangs.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
}

bool hasSuccessStatus(CURL* handle) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return status / 100 == 2;
}

}  // namespace

class CurlHttp::Requests {
public:
    Requests() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }

    ~Requests() {
        for (Request& request : all_) finish(request, false);
        all_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    Requests(const Requests&) = delete;
    Requests& operator=(const Requests&) = delete;

    void add(const std::string& url, const std::string& form, Request added) {
        Request& request = all_.emplace_back(std::move(added));
        describe(request, url, form);
        request.finished = curl_multi_add_handle(multi_, request.handle.get()) != CURLM_OK;
    }

    [[nodiscard]] bool underWay() const { return !std::ranges::all_of(all_, &Request::finished); }

    // Does what can be done without waiting.
    void takeTurn() {
        int count = 0;
        curl_multi_perform(multi_, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
            CURL* handle = message->easy_handle;
            finish(requestOf(handle), message->data.result == CURLE_OK && hasSuccessStatus(handle));
        }
        chargeTime();
    }

    void waitForNews() { curl_multi_poll(multi_, nullptr, 0, waitMilliseconds, nullptr); }

    // A completion may post again.
    void deliver() {
        std::list<Request> due;
        for (auto next = all_.begin(); next != all_.end();) {
            const auto request = next++;
            if (request->finished) due.splice(due.end(), all_, request);
        }
        for (const Request& request : due) {
            request.done(request.succeeded ? std::optional(request.reply) : std::nullopt);
        }
    }

private:
    Request& requestOf(const CURL* handle) {
        return *std::ranges::find(all_, handle,
                                  [](const Request& any) { return any.handle.get(); });
    }

    void finish(Request& request, bool succeeded) {
        if (request.finished) return;
        curl_multi_remove_handle(multi_, request.handle.get());
        request.finished = true;
        request.succeeded = succeeded;
    }

    void chargeTime() {
        const Clock::time_point now = Clock::now();
        const Clock::duration spent = std::min(now - std::exchange(lastTurn_, now), longestTurn);
        for (Request& request : all_) {
            request.timeLeft -= spent;
            if (request.timeLeft <= Clock::duration::zero()) finish(request, false);
        }
    }

    CURLM* multi_;
    std::list<Request> all_;
    Clock::time_point lastTurn_ = Clock::now();
};

CurlHttp::CurlHttp(std::chrono::milliseconds limit) : limit_(limit) {}

CurlHttp::~CurlHttp() = default;

void CurlHttp::post(const std::string& url, const std::string& form, Completion done) {
    if (!requests_) requests_ = std::make_unique<Requests>();
    requests_->add(url, form, {std::move(done), limit_});
}

void CurlHttp::poll() {
    if (!requests_) return;
    requests_->takeTurn();
    requests_->deliver();
}

void CurlHttp::waitAll() {
    if (!requests_) return;
    for (requests_->takeTurn(); requests_->underWay(); requests_->takeTurn()) {
        requests_->waitForNews();
    }
    requests_->deliver();
}

}  // namespace mirakosu::desktop
