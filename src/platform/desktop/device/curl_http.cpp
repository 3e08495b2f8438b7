/*
 * Sends form posts through libcurl, which is loaded at run time, and hands the outcomes to their
 * completions. post only queues a request; poll and waitAll take turns that move transfers on,
 * collect answers and charge time, and then deliver what has finished. A request stays in one list
 * until it is finished, then moves to a second one for delivery. A missing library, a broken
 * transfer and a timeout all reach the completion as an empty reply.
 */
#include "platform/desktop/device/curl_http.h"

#include <algorithm>
#include <iostream>
#include <list>
#include <optional>
#include <utility>
#include <vector>

#include <curl/curl.h>

#include "platform/desktop/device/shared_library.h"

namespace mirakosu::desktop {
namespace {

// The library and the dozens that it brings along cost a start-up more than its first frame does,
// and most runs post nothing. So it is loaded by the first post.
struct Curl {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_global_cleanup) globalCleanup = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;

    // Null if the library or one of its functions is missing, which is said once. It stays
    // loaded, as it would if linked.
    static const Curl* load() {
        // Set up on the first call only, so a failed load is remembered too and is not tried
        // again.
        static const std::optional<Curl> loaded = []() -> std::optional<Curl> {
            SharedLibrary library("libcurl.so.4", RTLD_NOW);
            Curl curl;
            library.find(curl.globalInit, "curl_global_init");
            library.find(curl.globalCleanup, "curl_global_cleanup");
            library.find(curl.easyInit, "curl_easy_init");
            library.find(curl.easyCleanup, "curl_easy_cleanup");
            library.find(curl.easySetopt, "curl_easy_setopt");
            library.find(curl.easyGetinfo, "curl_easy_getinfo");
            library.find(curl.multiInit, "curl_multi_init");
            library.find(curl.multiCleanup, "curl_multi_cleanup");
            library.find(curl.multiAddHandle, "curl_multi_add_handle");
            library.find(curl.multiRemoveHandle, "curl_multi_remove_handle");
            library.find(curl.multiPerform, "curl_multi_perform");
            library.find(curl.multiPoll, "curl_multi_poll");
            library.find(curl.multiInfoRead, "curl_multi_info_read");
            if (library.complete()) return curl;
            std::clog << "mirakosu: playing offline: " << library.missing() << '\n';
            return std::nullopt;
        }();
        return loaded ? &*loaded : nullptr;
    }
};

using Clock = std::chrono::steady_clock;

constexpr std::size_t longestReply = std::size_t{256} * 1024;
// A longer gap between two turns means that the game was asleep, not that the server was slow.
constexpr Clock::duration longestTurn = std::chrono::milliseconds(250);
constexpr int waitMilliseconds = 20;

// Curl holds this object's address while the transfer runs, so it must stay where it is: a
// std::list keeps it in place, even when splicing.
struct Request {
    Http::Completion done;
    Clock::duration timeLeft;
    std::unique_ptr<CURL, void (*)(CURL*)> handle;
    std::string reply;
    bool finished = false;
    int status = 0;  // stays 0 unless a whole answer came
};

std::size_t collect(char* bytes, std::size_t /*always one*/, std::size_t count, void* request) {
    std::string& reply = static_cast<Request*>(request)->reply;
    // Taking fewer bytes than offered makes curl end the transfer with an error. With 262,000
    // bytes held, 1,000 more would pass 262,144, so the whole reply is given up.
    if (reply.size() + count > longestReply) return 0;
    reply.append(bytes, count);
    return count;
}

void describe(const Curl& curl, Request& request, const std::string& url, const std::string& form) {
    CURL* handle = request.handle.get();
    const auto setOption = curl.easySetopt;
    setOption(handle, CURLOPT_URL, url.c_str());
    setOption(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // A number is all it takes to fetch a save: it goes only to a server that proves its name.
    setOption(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    setOption(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // Copied, because the form may be gone before curl sends it. No length is given, so curl stops
    // at the first zero byte.
    setOption(handle, CURLOPT_COPYPOSTFIELDS, form.c_str());
    setOption(handle, CURLOPT_WRITEFUNCTION, collect);
    setOption(handle, CURLOPT_WRITEDATA, &request);
    setOption(handle, CURLOPT_FORBID_REUSE, 1L);
    // Giving up on a request must not wait for a name lookup that hangs.
    setOption(handle, CURLOPT_QUICK_EXIT, 1L);
}

int statusOf(const Curl& curl, CURL* handle) {
    long status = 0;
    curl.easyGetinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

}  // namespace

class CurlHttp::Requests {
public:
    explicit Requests(const Curl& curl) : curl_(curl) {
        curl_.globalInit(CURL_GLOBAL_DEFAULT);
        multi_ = curl_.multiInit();
    }

    ~Requests() {
        // Handles leave the multi handle first, are freed next, and the library is shut down last.
        // Completions still waiting are not called.
        for (Request& request : all_) finish(request, 0);
        all_.clear();
        curl_.multiCleanup(multi_);
        curl_.globalCleanup();
    }

    Requests(const Requests&) = delete;
    Requests& operator=(const Requests&) = delete;

    void add(const std::string& url, const std::string& form, Http::Completion done,
             Clock::duration limit) {
        Request& request = all_.emplace_back(
            std::move(done), limit, decltype(Request::handle)(curl_.easyInit(), curl_.easyCleanup));
        describe(curl_, request, url, form);
        // If curl will not take the handle, the request counts as finished with status 0 and is
        // delivered as a failure.
        request.finished = curl_.multiAddHandle(multi_, request.handle.get()) != CURLM_OK;
    }

    [[nodiscard]] bool underWay() const { return !std::ranges::all_of(all_, &Request::finished); }

    // Does what can be done without waiting.
    void takeTurn() {
        int count = 0;
        curl_.multiPerform(multi_, &count);
        while (const CURLMsg* message = curl_.multiInfoRead(multi_, &count)) {
            // The message is no longer valid once its handle is removed, so everything needed from
            // it is read before finish runs.
            CURL* handle = message->easy_handle;
            finish(requestOf(handle),
                   message->data.result == CURLE_OK ? statusOf(curl_, handle) : 0);
        }
        // Comes after the answers are read, so one that arrives in the turn when its time runs out
        // still counts.
        chargeTime();
    }

    void waitForNews() { curl_.multiPoll(multi_, nullptr, 0, waitMilliseconds, nullptr); }

    // A completion may post again.
    void deliver() {
        // Finished requests move out of all_ before any completion runs, so one that posts again
        // cannot disturb this walk. Their order is kept.
        std::list<Request> due;
        for (auto next = all_.begin(); next != all_.end();) {
            const auto request = next++;
            if (request->finished) due.splice(due.end(), all_, request);
        }
        for (const Request& request : due) {
            request.done(request.status == 0 ? Http::Reply{}
                                             : Http::Reply{request.status, request.reply});
        }
    }

private:
    // Relies on a match: a request leaves all_ only after its handle has left the multi handle.
    Request& requestOf(const CURL* handle) {
        return *std::ranges::find(all_, handle,
                                  [](const Request& any) { return any.handle.get(); });
    }

    void finish(Request& request, int status) {
        if (request.finished) return;
        curl_.multiRemoveHandle(multi_, request.handle.get());
        request.finished = true;
        request.status = status;
    }

    void chargeTime() {
        const Clock::time_point now = Clock::now();
        // A turn 16 ms after the last costs 16 ms, but one 3 s after it costs only 250 ms, so a 15
        // s limit takes at least 60 turns to run out. A request posted between two turns is
        // charged for the whole gap, up to the same 250 ms.
        const Clock::duration spent = std::min(now - std::exchange(lastTurn_, now), longestTurn);
        for (Request& request : all_) {
            request.timeLeft -= spent;
            if (request.timeLeft <= Clock::duration::zero()) finish(request, 0);
        }
    }

    const Curl& curl_;
    CURLM* multi_;
    std::list<Request> all_;
    Clock::time_point lastTurn_ = Clock::now();
};

CurlHttp::CurlHttp(std::chrono::milliseconds limit) : limit_(limit) {}

CurlHttp::~CurlHttp() = default;

void CurlHttp::post(const std::string& url, const std::string& form, Completion done) {
    if (!requests_) {
        const Curl* curl = Curl::load();
        if (curl == nullptr) {
            // Kept for the next poll or waitAll, so that a completion never runs inside post.
            refused_.push_back(std::move(done));
            return;
        }
        requests_ = std::make_unique<Requests>(*curl);
    }
    requests_->add(url, form, std::move(done), limit_);
}

// Without the library every request fails, as it would with no network.
void CurlHttp::refuse() {
    // The queue is emptied before the calls, so a completion may post again; that one waits for
    // the next refuse.
    for (const Completion& done : std::exchange(refused_, {})) done({});
}

void CurlHttp::poll() {
    refuse();
    if (!requests_) return;
    requests_->takeTurn();
    requests_->deliver();
}

void CurlHttp::waitAll() {
    refuse();
    if (!requests_) return;
    // Ends even if no server answers, since each turn charges the time waited until the limit is
    // reached.
    for (requests_->takeTurn(); requests_->underWay(); requests_->takeTurn()) {
        requests_->waitForNews();
    }
    requests_->deliver();
}

}  // namespace mirakosu::desktop
