/*
 * Tests the transfer server as a process of its own, over loopback connections and on a database
 * file in a scratch folder. Each test gets a fresh server, and some start it again on the same
 * file. Most requests are raw bytes sent through Line, so that broken ones can be sent too, while
 * restore() uses an HTTP client and reads the reply. An address gets twenty guesses before it is
 * barred, so the number of requests in a test matters.
 */
#include <algorithm>
#include <fstream>
#include <future>
#include <list>
#include <map>
#include <regex>

#include <gmock/gmock.h>
#include <httplib.h>

#include "data/form.h"
#include "server/connections.h"
#include "server/database.h"
#include "support/sample_copy.h"
#include "support/scratch_folder.h"
#include "support/server_process.h"

namespace mirakosu {
namespace {

using testing::HasSubstr;

// Nine digits, as an upload needs; the edits in the hostile requests match this very text.
constexpr Int account = 123456789;

// A bare socket, for saying what no HTTP client would.
class Line {
public:
    Line(int port, std::string_view bytes) {
        sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    // The object owns its descriptor, so a copy would close it twice.
    Line(const Line&) = delete;
    ~Line() { close(socket_); }

    // Says no more and waits for the server to hang up. 0 if it did not answer.
    int status() {
        // Ends the request but leaves the other direction open for the answer.
        shutdown(socket_, SHUT_WR);
        char answer[4096] = "";
        // MSG_WAITALL returns once the buffer is full or the server hangs up. The last byte is
        // held back so that the text stays terminated for atoi.
        const ssize_t size = recv(socket_, answer, sizeof answer - 1, MSG_WAITALL);
        return size > 0 ? std::atoi(answer + std::strlen("HTTP/1.1 ")) : 0;
    }

private:
    int socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

// Adds the break after the last header and the blank line, so the headers come without a final
// one.
std::string head(std::string_view path, const std::string& headers) {
    return "POST " + std::string(path) + " HTTP/1.1\r\n" + headers + "\r\n\r\n";
}

// Headers passed here go before Content-Length, so each must end in its own line break.
std::string post(std::string_view path, const std::string& body, const std::string& headers = "") {
    return head(path, headers + "Content-Length: " + std::to_string(body.size())) + body;
}

class Server : public testing::Test {
protected:
    int send(const std::string& bytes) { return Line(server->port(), bytes).status(); }

    // Behind a proxy, a request counts for the address that it is forwarded for.
    static std::string forwarded(const std::string& address) {
        return address.empty() ? "" : "X-Forwarded-For: " + address + "\r\n";
    }

    int upload(Int number, const TransferFieldSet& copy, const std::string& from = "") {
        return send(post(uploadPath, uploadForm(number, copy), forwarded(from)));
    }

    // Gives the bare status, for the refusals on which restore() would throw. A number that is not
    // found still answers 200.
    int ask(Int number, const std::string& from) {
        return send(post(restorePath, restoreForm(number), forwarded(from)));
    }

    TransferReply restore(Int number, const std::string& from = "") {
        httplib::Headers headers;
        if (!from.empty()) headers.emplace("X-Forwarded-For", from);
        const auto answer = httplib::Client(server->url())
                                .Post(std::string(restorePath), headers, restoreForm(number),
                                      std::string(formContentType));
        if (!answer || answer->status != 200) throw std::runtime_error("the restore was refused");
        return readRestoreReply(answer->body).value();
    }

    std::optional<std::string> query(const char* sql) {
        Database opened(database);
        return Statement(opened, sql).run();
    }

    // Destroyed in reverse: the server goes before the folder that holds its database.
    ScratchFolder folder;
    std::filesystem::path database = folder.path() / "transfers.db";
    std::optional<ServerProcess> server{database};
};

TEST_F(Server, KeepsEveryAnsweredUploadThroughAKill) {
    std::vector<std::future<int>> uploads;
    for (Int n = 0; n < 16; ++n) {
        uploads.push_back(
            std::async(std::launch::async, [&, n] { return upload(account + n, sampleCopy(n)); }));
    }
    for (auto& status : uploads) EXPECT_EQ(status.get(), 200);

    // emplace destroys the old process before it makes the new one, which can then take over the
    // port.
    server.emplace(database, server->port());
    for (Int n = 0; n < 16; ++n) EXPECT_EQ(restore(account + n).copy, sampleCopy(n));
    for (const Int unknown : {account - 1, Int{1234}, Int{0}}) {
        EXPECT_EQ(restore(unknown).result, RestoreResult::Failure);
    }
}

TEST_F(Server, TakesTheLongestUploadThatTheGameCanWrite) {
    TransferFieldSet copy;
    // No Int is longer in text than the smallest, with its minus sign.
    copy.fill(std::numeric_limits<Int>::min());
    const std::string type = "Content-Type: " + std::string(formContentType) + "\r\n";
    EXPECT_EQ(send(post(uploadPath, uploadForm(account, copy), type)), 200);
}

TEST_F(Server, NeverOverwritesATakenNumber) {
    TransferFieldSet copy = sampleCopy();
    ASSERT_EQ(upload(account, copy), 200);
    // A copy that differs only in these two fields gets 200 like a repeated one, but the stored
    // copy stays as it was; a difference in "lag" is a conflict.
    ++copy[transferIndex("totaltime")];
    ++copy[transferIndex("o45")];
    EXPECT_EQ(upload(account, copy), 200);
    ++copy[transferIndex("lag")];
    EXPECT_EQ(upload(account, copy), 409);
    EXPECT_EQ(restore(account).copy, sampleCopy());
}

TEST_F(Server, HostileRequestsChangeNothing) {
    ASSERT_EQ(upload(account + 1, sampleCopy()), 200);
    const auto everything = "SELECT group_concat(account || ':' || fields) FROM saves";
    const auto before = query(everything);

    const std::string good = uploadForm(account, sampleCopy());
    const std::string whole = post(uploadPath, good);
    const std::string flood(1 << 20, '0');
    // Edits the valid form and lets post() work out the length again, so the edit is all that is
    // wrong.
    const auto edited = [&](const char* pattern, const char* text) {
        return post(uploadPath, std::regex_replace(good, std::regex(pattern), text));
    };
    // The oversized chunk announces 100000 in hexadecimal, which is the 1 << 20 bytes of the
    // flood. The upload inside an oversized body is valid in itself: were the rest of a refused
    // body read as a new request, it would be stored.
    const std::tuple<const char*, std::string, int> requests[] = {
        {"empty", post(uploadPath, ""), 400},
        {"eight digits", edited("123456789", "12345678"), 400},
        {"ten digits", edited("123456789", "1234567890"), 400},
        {"leading zero", edited("123456789", "012345678"), 400},
        {"other call", edited("submitLogin", "checkLogin"), 400},
        {"missing field", edited("&c7=\\d+", ""), 400},
        {"unknown field", edited("&c7=", "&c181="), 400},
        {"extra field", post(uploadPath, good + "&c181=1"), 400},
        {"repeated field", post(uploadPath, good + "&c7=1"), 400},
        {"empty value", edited("&c7=\\d+", "&c7="), 400},
        {"fraction", edited("&c7=", "&c7=0."), 400},
        {"beyond 64 bits", edited("&c7=", "&c7=99999999999999999999"), 400},
        {"null byte", post(uploadPath, good + "%00"), 400},
        {"SQL in a field", post(uploadPath, good + "');DROP TABLE saves;--"), 400},
        {"SQL in a number", post(restorePath, restoreForm(1) + "+OR+1"), 400},
        {"cut short", whole.substr(0, whole.size() - 1), 400},
        {"multipart",
         post(uploadPath, "--a--", "Content-Type: multipart/form-data; boundary=a\r\n"), 400},
        {"endless header", post(uploadPath, good, "Cookie: " + flood + "\r\n"), 400},
        {"range", post(uploadPath, good, "RANGE: bytes=0-1\r\n"), 400},
        {"not HTTP", "\x16\x03\x01 hello\r\n\r\n", 400},
        {"oversized", post(uploadPath, good + flood), 413},
        {"oversized chunk", head(uploadPath, "Transfer-Encoding: chunked") + "100000\r\n" + flood,
         413},
        {"upload inside an oversized body", post(uploadPath, std::string(64 << 10, '\n') + whole),
         413},
        {"other path", post("/test/submitx4_php", good), 404},
        {"other method", "GET /test/submitx4.php?" + good + " HTTP/1.1\r\n\r\n", 404},
    };
    for (const auto& [name, bytes, status] : requests) EXPECT_EQ(send(bytes), status) << name;

    EXPECT_EQ(query(everything), before);
    // The unedited request still goes through: more than twenty refusals have not used up the
    // guesses of this address, and the number is still free.
    EXPECT_EQ(send(whole), 200);
}

TEST_F(Server, BarsAGuesserWhateverAddressItClaims) {
    ASSERT_EQ(upload(account, sampleCopy()), 200);
    // The upload counted as one and these make twenty. Without the proxy flag the claimed
    // addresses are ignored, so the next request is refused.
    for (int miss = 1; miss < 20; ++miss)
        EXPECT_EQ(ask(miss, "10.0.0." + std::to_string(miss)), 200);
    EXPECT_EQ(ask(20, "10.0.1.1"), 429);
    EXPECT_EQ(ask(account, "10.0.1.2"), 429);
    EXPECT_EQ(upload(account, sampleCopy()), 429);
}

// Otherwise an address could upload junk over a range of numbers, learn from the answers which
// are taken, and fetch those without a single miss.
TEST_F(Server, EveryUploadCountsAsAGuessButNoPlayerMeetsTheLimit) {
    server.emplace(database, 0, std::vector<std::string>{"--proxy", "127.0.0.1"});
    const std::string player = "10.0.0.1";
    const std::string prober = "10.0.0.2";
    // Five uploads here and five restores below stay under the twenty.
    for (int lostAnswer = 0; lostAnswer < 5; ++lostAnswer) {
        ASSERT_EQ(upload(account, sampleCopy(), player), 200);
    }

    std::map<int, int> answers;
    // Of 100 numbers the first 5 are free, the sixth is taken and 14 more are free; then the
    // twenty guesses are used up. That makes 19 stored, 1 conflict and 80 refused, and with the
    // player's save 20 in the table.
    for (Int probe = account - 5; probe < account + 95; ++probe) {
        ++answers[upload(probe, sampleCopy(probe), prober)];
    }
    EXPECT_EQ(answers, (std::map<int, int>{{200, 19}, {409, 1}, {429, 80}}));
    EXPECT_EQ(ask(account, prober), 429);
    EXPECT_EQ(query("SELECT count(*) FROM saves"), "20");

    for (int restore = 0; restore < 5; ++restore) {
        EXPECT_EQ(this->restore(account, player).copy, sampleCopy());
    }
    EXPECT_EQ(ask(account, "10.0.0.3"), 200);
}

// Otherwise the time that its 429 took would tell a barred address whether a number is taken.
TEST_F(Server, ABarredAddressIsTurnedAwayBeforeAnyLookUp) {
    server.emplace(database, 0, std::vector<std::string>{"--proxy", "127.0.0.1"});
    const std::string guesser = "10.0.0.1";
    ASSERT_EQ(upload(account, sampleCopy()), 200);
    for (Int miss = 1; miss <= 20; ++miss) ASSERT_EQ(ask(miss, guesser), 200);

    query("ALTER TABLE saves RENAME TO hidden");  // a look-up now fails
    // Taken or not, the number makes no difference; the 500 for another address shows that a
    // look-up would have failed.
    for (const Int number : {account, Int{21}}) EXPECT_EQ(ask(number, guesser), 429) << number;
    EXPECT_EQ(ask(account, "10.0.0.2"), 500);
}

TEST_F(Server, BehindAProxyCountsTheForwardedAddress) {
    server.emplace(database, 0, std::vector<std::string>{"--proxy", "127.0.0.1"});
    // The last address in the list is the one that counts; the first changes every time and does
    // not help.
    for (int miss = 0; miss < 20; ++miss) ask(miss, std::to_string(miss) + ".0.0.0, 10.0.0.1");
    EXPECT_EQ(ask(account, "10.0.0.1"), 429);
    EXPECT_EQ(ask(account, "10.0.0.1, 10.0.0.2"), 200);
}

TEST_F(Server, IdleClientsHoldUpNeitherOthersNorAStop) {
    std::list<Line> idle;
    // More clients than Connections::capacity, half of them silent and half stopped within the
    // request line. They are kept in a list, as a Line can be neither copied nor moved.
    while (idle.size() < Connections::capacity + 50) {
        idle.emplace_back(server->port(), idle.size() % 2 ? "POST /te" : "");
    }
    EXPECT_EQ(restore(account).result, RestoreResult::Failure);
    EXPECT_EQ(server->stop(SIGTERM), 0);
    // SQLite removes its write-ahead log when the last connection closes properly, so none may be
    // left after the stop.
    EXPECT_FALSE(std::filesystem::exists(database.string() + "-wal"));
}

TEST_F(Server, AFailedWriteIsAnErrorAndNoNumberIsEverLogged) {
    ASSERT_EQ(upload(account, sampleCopy()), 200);
    restore(account);
    query("CREATE TRIGGER full BEFORE INSERT ON saves BEGIN SELECT RAISE(FAIL, 'no room'); END");
    EXPECT_EQ(upload(account + 1, sampleCopy()), 500);
    EXPECT_FALSE(restore(account + 1).copy);
    query("DROP TRIGGER full");
    EXPECT_EQ(upload(account + 1, sampleCopy()), 200);

    server->stop(SIGTERM);
    // The whole output is compared, so a number logged anywhere would show.
    EXPECT_EQ(server->output(), "listening on " + server->url() +
                                    "\nmirakosu-server: the database failed: no room\n");
}

TEST_F(Server, SaysInOneLineWhyItCannotStart) {
    std::ofstream(folder.path() / "notes") << std::string(200, 'x');
    // In turn: a port already taken, a file that is no database, a folder that does not exist, and
    // a database in memory only.
    const std::tuple<std::filesystem::path, int, const char*> starts[] = {
        {folder.path() / "other.db", server->port(), "cannot listen on 127.0.0.1"},
        {folder.path() / "notes", 0, "cannot use the database"},
        {folder.path() / "missing/transfers.db", 0, "cannot use the database"},
        {":memory:", 0, "cannot use the database"},
    };
    for (const auto& [file, port, reason] : starts) {
        ServerProcess second(file, port);
        ASSERT_FALSE(second.listening()) << file;
        EXPECT_EQ(second.wait(), 1);
        EXPECT_THAT(second.output(), HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(second.output(), '\n'), 1);
    }
}

}  // namespace
}  // namespace mirakosu
