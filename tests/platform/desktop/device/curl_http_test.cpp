/*
 * Drives CurlHttp against sockets on the local machine and checks the reply its callback gets. A
 * failed transfer is expected as a default Reply, while a whole answer keeps its status even when
 * that is an error. Most cases go through outcomeOf, which posts, waits for the transfer and
 * polls, after which exactly one outcome must have come.
 */
#include "platform/desktop/device/curl_http.h"

#include <cstdio>
#include <thread>

#include <gmock/gmock.h>

#include "support/listener.h"
#include "support/scratch_folder.h"

namespace mirakosu::desktop {
namespace {

using Outcome = Http::Reply;

const std::string form = "a=1&b=two%20words";

Outcome outcomeOf(CurlHttp& http, const std::string& url) {
    std::vector<Outcome> outcomes;
    http.post(url, form, [&](const Outcome& outcome) { outcomes.push_back(outcome); });
    // The callback must not run inside post, so nothing may have come yet.
    EXPECT_TRUE(outcomes.empty());
    http.waitAll();
    http.poll();
    EXPECT_EQ(outcomes.size(), 1U);
    return outcomes.at(0);
}

TEST(CurlHttp, TellsTheStatusOfAWholeReplyOfModestSize) {
    // Three bytes where 30 were promised, a body of a million bytes and text that is not HTTP
    // count as failures. The 302 is handed on as it is, not followed.
    const std::pair<std::string, Outcome> cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nx=1", {200, "x=1"}},
        {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", {200, ""}},
        {"HTTP/1.1 200 OK\r\nContent-Length: 30\r\n\r\ncut", {}},
        {"HTTP/1.1 200 OK\r\n\r\n" + std::string(1'000'000, 'x'), {}},
        {"HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\n\r\n", {302, ""}},
        {"HTTP/1.1 500 Oops\r\nContent-Length: 3\r\n\r\nx=1", {500, "x=1"}},
        {"not a web server", {}},
        {"", {}},
    };
    CurlHttp http;
    for (const auto& row : cases) {
        Listener server;
        // Answers from a thread of its own, because outcomeOf blocks until the transfer is over.
        std::thread answering([&] { server.answer(form, row.first); });
        const Outcome outcome = outcomeOf(http, server.url);
        EXPECT_EQ(outcome.status, row.second.status) << row.first.substr(0, 50);
        EXPECT_EQ(outcome.body, row.second.body) << row.first.substr(0, 50);
        // The thread must be done before the test reads server.request.
        answering.join();
        EXPECT_THAT(server.request, testing::StartsWith("POST /path "));
        EXPECT_THAT(server.request, testing::HasSubstr("application/x-www-form-urlencoded"));
    }
}

TEST(CurlHttp, FailsForOtherSchemesAClosedPortAndASilentServer) {
    CurlHttp http(std::chrono::milliseconds(50));
    const Listener silent;
    // The temporary listener is gone at the end of this statement, so its port is closed by the
    // time it is tried.
    const std::string closed = Listener().url;
    for (const std::string& url : {std::string("file:///etc/passwd"), closed, silent.url}) {
        EXPECT_EQ(outcomeOf(http, url), Outcome{}) << url;
    }
}

int freePort() {
    const std::string url = Listener().url;
    // From a tail like 5000/path stoi takes 5000 and stops at the slash.
    return std::stoi(url.substr(url.rfind(':') + 1));
}

// True once something listens on the port, which then cannot be bound. A server started beside a
// full run of the tests may take seconds.
bool awaitListening(int port) {
    for (int attempt = 0; attempt < 2000; ++attempt) {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        // Binds instead of connecting, since a connection would use up the single one that the
        // server accepts.
        const bool taken = bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0;
        close(probe);
        if (taken) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(CurlHttp, RefusesAServerWhoseCertificateNobodyVouchesFor) {
    if (std::system("openssl version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl";

    const ScratchFolder folder;
    const std::string keys = " -keyout " + (folder.path() / "key.pem").string() + " -out " +
                             (folder.path() / "cert.pem").string();
    ASSERT_EQ(std::system(("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                           "-addext subjectAltName=IP:127.0.0.1" +
                           keys + " > /dev/null 2>&1")
                              .c_str()),
              0);

    // It takes one connection, and gives up by itself if none comes.
    const int port = freePort();
    const std::string serve = "exec timeout 40 openssl s_server -quiet -naccept 1 -accept " +
                              std::to_string(port) + " -cert " +
                              (folder.path() / "cert.pem").string() + " -key " +
                              (folder.path() / "key.pem").string() + " < /dev/null 2>&1";
    const std::unique_ptr<FILE, int (*)(FILE*)> server(popen(serve.c_str(), "r"), pclose);
    ASSERT_TRUE(server && awaitListening(port));

    CurlHttp http;
    EXPECT_EQ(outcomeOf(http, "https://127.0.0.1:" + std::to_string(port) + "/path"), Outcome{});
    std::string said;
    // Reads until the server exits and its end of the pipe closes, which -naccept 1 brings about
    // after one connection.
    for (int c = 0; (c = std::fgetc(server.get())) != EOF;) said += static_cast<char>(c);
    // The alert shows that the client turned the certificate down, not that it failed to connect.
    EXPECT_THAT(said, testing::HasSubstr("alert unknown ca"));
}

TEST(CurlHttp, PollingDoesNotWaitAndAnAbandonedRequestIsNeverDelivered) {
    const Listener silent;
    // Declared after the listener and so destroyed before it, with the request unanswered. The
    // callback fails the test even if it runs that late.
    CurlHttp http;
    http.post(silent.url, form, [](const Outcome&) { ADD_FAILURE(); });
    for (int turn = 0; turn < 10; ++turn) http.poll();
}

}  // namespace
}  // namespace mirakosu::desktop
