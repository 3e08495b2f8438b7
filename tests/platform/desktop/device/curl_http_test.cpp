#include "platform/desktop/device/curl_http.h"

#include <thread>

#include <gmock/gmock.h>

#include "support/listener.h"

namespace mirakosu::desktop {
namespace {

using Outcome = std::optional<std::string>;

const std::string form = "a=1&b=two%20words";

Outcome outcomeOf(CurlHttp& http, const std::string& url) {
    std::vector<Outcome> outcomes;
    http.post(url, form, [&](const Outcome& outcome) { outcomes.push_back(outcome); });
    EXPECT_TRUE(outcomes.empty());
    http.waitAll();
    http.poll();
    EXPECT_EQ(outcomes.size(), 1U);
    return outcomes.at(0);
}

TEST(CurlHttp, OnlyAWholeSuccessReplyOfModestSizeCounts) {
    const std::pair<std::string, Outcome> cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nx=1", "x=1"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", ""},
        {"HTTP/1.1 200 OK\r\nContent-Length: 30\r\n\r\ncut", std::nullopt},
        {"HTTP/1.1 200 OK\r\n\r\n" + std::string(1'000'000, 'x'), std::nullopt},
        {"HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\n\r\n", std::nullopt},
        {"HTTP/1.1 500 Oops\r\nContent-Length: 3\r\n\r\nx=1", std::nullopt},
        {"not a web server", std::nullopt},
        {"", std::nullopt},
    };
    CurlHttp http;
    for (const auto& row : cases) {
        Listener server;
        std::thread answering([&] { server.answer(form, row.first); });
        EXPECT_EQ(outcomeOf(http, server.url), row.second) << row.first.substr(0, 50);
        answering.join();
        EXPECT_THAT(server.request, testing::StartsWith("POST /path "));
        EXPECT_THAT(server.request, testing::HasSubstr("application/x-www-form-urlencoded"));
    }
}

TEST(CurlHttp, FailsForOtherSchemesAClosedPortAndASilentServer) {
    CurlHttp http(std::chrono::milliseconds(50));
    const Listener silent;
    const std::string closed = Listener().url;
    for (const std::string& url : {std::string("file:///etc/passwd"), closed, silent.url}) {
        EXPECT_EQ(outcomeOf(http, url), std::nullopt) << url;
    }
}

TEST(CurlHttp, PollingDoesNotWaitAndAnAbandonedRequestIsNeverDelivered) {
    const Listener silent;
    CurlHttp http;
    http.post(silent.url, form, [](const Outcome&) { ADD_FAILURE(); });
    for (int turn = 0; turn < 10; ++turn) http.poll();
}

}  // namespace
}  // namespace mirakosu::desktop
