// The HTTP layer against clients that misbehave, by accident or on purpose: the real server, spoken
// to over bare sockets.

#include "ApiClient.h"
#include "RawConnection.h"
#include "ServerProcess.h"

#include "wire/LoginBody.h"
#include "wire/LoginResultBody.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <signal.h>

#include <atomic>
#include <fstream>
#include <latch>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

namespace {

using namespace Quillane::Testing;
using namespace std::chrono_literals;

std::string LoginBody(const std::string& email) {
    return R"({"login":")" + email + R"(","password":"Secret123!","connectionKey":"","qrData":""})";
}

const std::string UNKNOWN_LOGIN = PostRequest("/api/login.php", LoginBody("personne@exemple.fr"));

// Every test here signs in with an unknown e-mail again and again: no failure limit may answer instead.
ServerProcess::Options Unlimited(std::vector<std::string> arguments = {}) {
    arguments.insert(arguments.end(),
                     {"--login-failures-per-address", "1000000", "--login-failures-per-email", "1000000"});
    return {.extraArguments = arguments};
}

std::string ErrorOf(const RawAnswer& answer) {
    boost::system::error_code error;
    const auto json = boost::json::parse(answer.body, error);
    if (error || !json.is_object() || !json.as_object().contains("error")) return "<not a JSON error>";
    return std::string(json.as_object().at("error").as_string());
}

long ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

std::string ServerLog(const ServerProcess& server) {
    std::ifstream in(server.Directory() / "server.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sends `head`, then `chunk` `repeats` times and `tail` from another thread while the answers are
// read, as a client uploading a body does; stops sending once the server has closed.
std::vector<RawAnswer> Upload(int port, const std::string& head, const std::string& chunk,
                              std::size_t repeats, const std::string& tail = {}) {
    RawConnection client(port);
    client.Send(head);
    std::thread sender([&] {
        for (std::size_t i = 0; i < repeats; ++i)
            if (!client.Send(chunk)) return;
        client.Send(tail);
    });
    auto answers = client.ReadAnswers(1, 120s);
    sender.join();
    return answers;
}

std::string ChunkedHead(const std::string& path) {
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n";
}

std::string Chunk(const std::string& data) {
    std::ostringstream size;
    size << std::hex << data.size();
    return size.str() + "\r\n" + data + "\r\n";
}

TEST(HttpConnections, SlowRequestHeadsNeitherKeepOthersWaitingNorStayOpen) {
    ServerProcess server(Unlimited({"--head-timeout", "2", "--max-connections-per-address", "1000"}));
    // Each sends its head a byte every 100 ms: every byte comes well within any time-out per read.
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 500; ++i)
        slow.push_back(std::make_unique<RawConnection>(server.Port(), "127.0.0.2"));
    std::atomic<bool> done{false};
    std::thread trickle([&] {
        for (std::size_t at = 0; !done && at < UNKNOWN_LOGIN.size(); ++at) {
            for (auto& connection : slow)
                connection->Send(UNKNOWN_LOGIN.substr(at, 1));
            std::this_thread::sleep_for(100ms);
        }
    });
    for (int i = 0; i < 10; ++i) {
        RawConnection client(server.Port());
        client.Send(UNKNOWN_LOGIN);
        const auto answers = client.ReadAnswers(1, 10s);
        ASSERT_EQ(answers.size(), 1u) << "request " << i << " not served beside the slow heads";
        EXPECT_EQ(answers[0].status, 404);
    }
    // The head's deadline runs from its first byte, not from the last one.
    int closed = 0;
    for (auto& connection : slow)
        closed += connection->ClosedWithin(30s);
    done = true;
    trickle.join();
    EXPECT_EQ(closed, 500);
}

TEST(HttpConnections, AChunkedBodyCountsAgainstTheLimitAsItArrives) {
    ServerProcess server(Unlimited()); // the default body limit, 1 MiB
    const std::string megabyte(1 << 20, ' ');
    const std::string login = LoginBody("personne@exemple.fr");
    const struct {
        const char* what;
        std::string head;
        std::string chunk;
        std::size_t repeats;
        std::string tail;
        int status;
    } cases[] = {
        {"a small chunked body", ChunkedHead("/api/login.php"), Chunk(login), 1, Chunk(""), 404},
        {"3 MB with a length", "POST /api/login.php HTTP/1.1\r\nContent-Length: 3145728\r\n\r\n", megabyte, 3,
         "", 413},
        {"3 MB chunked", ChunkedHead("/api/login.php"), Chunk(megabyte), 3, Chunk(""), 413},
    };
    for (const auto& c : cases) {
        const auto answers = Upload(server.Port(), c.head, c.chunk, c.repeats, c.tail);
        ASSERT_EQ(answers.size(), 1u) << c.what;
        EXPECT_EQ(answers[0].status, c.status) << c.what;
    }

    const long before = ResidentKilobytes(server.Pid());
    const auto answers = Upload(server.Port(), ChunkedHead("/api/login.php"), Chunk(std::string(65536, ' ')),
                                400 * 16, Chunk("")); // 400 MB
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, 413);
    EXPECT_EQ(ErrorOf(answers[0]), "payload_too_large");
    EXPECT_LT(ResidentKilobytes(server.Pid()) - before, 64 * 1024)
        << "the server's memory grew with the body";
}

TEST(HttpConnections, ASecondServerOnAPortInUseExitsWithAClearMessage) {
    ServerProcess first;
    const std::string port = std::to_string(first.Port());
    try {
        ServerProcess second({.port = first.Port()});
        FAIL() << "a second server listens on port " << port;
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("in use"), std::string::npos) << error.what();
    }
    std::string output;
    EXPECT_NE(
        RunServerBinary({"--db", (first.Directory() / "other.sqlite").string(), "--port", port}, "", &output),
        0);
    ApiClient client(first.Port());
    EXPECT_EQ(client.PostRaw("/api/login.php", LoginBody("personne@exemple.fr")).status, 404);
}

TEST(HttpConnections, TwoHundredClientsSigningInAtOnceAreAllTakenAtTheFirstTry) {
    ServerProcess server(Unlimited());
    constexpr int CLIENTS = 200;
    std::latch ready(CLIENTS);
    std::atomic<int> answered{0}, retried{0};
    std::vector<std::thread> clients;
    for (int i = 0; i < CLIENTS; ++i)
        clients.emplace_back([&] {
            ready.arrive_and_wait();
            try {
                RawConnection client(server.Port());
                client.Send(UNKNOWN_LOGIN);
                const auto answers = client.ReadAnswers(1, 60s);
                if (answers.size() == 1 && answers[0].status == 404) ++answered;
                if (client.Retransmissions() > 0) ++retried;
            } catch (const std::exception&) {
                // refused or reset: not answered
            }
        });
    for (auto& client : clients)
        client.join();
    EXPECT_EQ(answered, CLIENTS);
    EXPECT_EQ(retried, 0) << "connections dropped by a full listen queue";
}

TEST(HttpConnections, AStopAnswersEveryRequestAlreadyReceived) {
    ServerProcess server({.dev = true});
    constexpr int REQUESTS = 40;
    std::vector<std::unique_ptr<RawConnection>> clients;
    for (int i = 0; i < REQUESTS; ++i)
        clients.push_back(std::make_unique<RawConnection>(server.Port()));
    auto email = [](int i) { return "arret" + std::to_string(i) + "@exemple.fr"; };
    for (int i = 0; i < REQUESTS; ++i)
        clients[i]->Send(PostRequest("/api/createAccount.php", LoginBody(email(i))));
    kill(server.Pid(), SIGTERM);
    for (int i = 0; i < REQUESTS; ++i) {
        const auto answers = clients[i]->ReadAnswers(1, 30s);
        ASSERT_EQ(answers.size(), 1u) << "request " << i << " dropped by the stop";
        EXPECT_EQ(answers[0].status, 200) << answers[0].body;
    }
    EXPECT_EQ(server.Stop(), 0);

    ServerProcess again({.dev = true, .databasePath = server.DatabasePath()});
    ApiClient client(again.Port());
    for (int i = 0; i < REQUESTS; ++i)
        EXPECT_EQ(client
                      .Post<QuillaneAPI::LoginResultBody>(
                          "/api/login.php", QuillaneAPI::LoginBody(email(i), "Secret123!", "", std::nullopt))
                      .status,
                  200)
            << email(i);
}

TEST(HttpConnections, PipelinedRequestsAreAnsweredInOrderEvenAfterAHalfClose) {
    ServerProcess server(Unlimited());
    const struct {
        std::string request;
        int status;
        const char* error;
    } kinds[] = {
        {UNKNOWN_LOGIN, 404, "not_found"},
        {PostRequest("/api/nothing.php", "{}"), 404, "unknown_endpoint"},
        {PostRequest("/api/login.php", "{"), 400, "invalid_request"},
    };
    std::string requests;
    for (int i = 0; i < 10; ++i)
        requests += kinds[i % 3].request;
    for (const bool halfClose : {false, true}) {
        RawConnection client(server.Port());
        client.Send(requests);
        if (halfClose) client.ShutdownWrite();
        const auto answers = client.ReadAnswers(10);
        ASSERT_EQ(answers.size(), 10u) << (halfClose ? "half-closed" : "kept open");
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(answers[i].status, kinds[i % 3].status) << i;
            EXPECT_EQ(ErrorOf(answers[i]), kinds[i % 3].error) << i;
        }
    }
}

TEST(HttpConnections, AmbiguousOrBrokenFramingIsAnsweredAndEndsTheConnection) {
    ServerProcess server;
    const std::string line = "POST /api/login.php HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const struct {
        const char* what;
        std::string rest; // after the request line
        int status;
    } cases[] = {
        {"two different lengths", "Content-Length: 2\r\nContent-Length: 30\r\n\r\n{}", 400},
        {"a negative length", "Content-Length: -2\r\n\r\n{}", 400},
        {"a length past 64 bits", "Content-Length: 99999999999999999999999\r\n\r\n{}", 400},
        {"a length and chunked",
         "Content-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n", 400},
        {"chunked and a length",
         "Transfer-Encoding: chunked\r\nContent-Length: 2\r\n\r\n2\r\n{}\r\n0\r\n\r\n", 400},
        {"an encoding that is not chunked", "Transfer-Encoding: gzip\r\n\r\n{}", 400},
        {"chunked twice", "Transfer-Encoding: chunked, chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n", 400},
        {"a chunk size that is no number", "Transfer-Encoding: chunked\r\n\r\nzz\r\n{}\r\n0\r\n\r\n", 400},
        {"a huge length", "Content-Length: 1000000000000000\r\n\r\n{}", 413},
        {"a head past its limit", "X-Padding: " + std::string(64 * 1024, 'x') + "\r\n\r\n", 431},
    };
    for (const auto& c : cases) {
        RawConnection client(server.Port());
        // A second request behind the first: answered only if the server took some of the bytes
        // for a request of their own.
        client.Send(line + c.rest + UNKNOWN_LOGIN);
        const auto answers = ParseAnswers(client.ReadUntilClosed());
        ASSERT_EQ(answers.size(), 1u) << c.what;
        EXPECT_EQ(answers[0].status, c.status) << c.what;
        EXPECT_EQ(answers[0].contentType, "application/json") << c.what;
        EXPECT_NE(ErrorOf(answers[0]), "<not a JSON error>") << c.what;
    }
}

TEST(HttpConnections, PastAConnectionCapANewClientIsRefusedWithAJsonError) {
    const struct {
        const char* option;
        const char* refusedFrom;
        const char* servedFrom; // still served while the cap holds; nullptr: none is
    } caps[] = {
        {"--max-connections-per-address", "127.0.0.1", "127.0.0.2"},
        {"--max-connections", "127.0.0.2", nullptr},
    };
    for (const auto& cap : caps) {
        ServerProcess server(Unlimited({cap.option, "3"}));
        std::vector<std::unique_ptr<RawConnection>> held;
        for (int i = 0; i < 3; ++i) {
            held.push_back(std::make_unique<RawConnection>(server.Port()));
            held.back()->Send(UNKNOWN_LOGIN);
            ASSERT_EQ(held.back()->ReadAnswers(1).size(), 1u) << cap.option;
        }
        RawConnection refused(server.Port(), cap.refusedFrom);
        refused.Send(UNKNOWN_LOGIN);
        const auto answers = ParseAnswers(refused.ReadUntilClosed());
        ASSERT_EQ(answers.size(), 1u) << cap.option;
        EXPECT_EQ(answers[0].status, 503) << cap.option;
        EXPECT_EQ(ErrorOf(answers[0]), "too_many_connections") << cap.option;
        if (cap.servedFrom) {
            RawConnection other(server.Port(), cap.servedFrom);
            other.Send(UNKNOWN_LOGIN);
            EXPECT_EQ(other.ReadAnswers(1).size(), 1u) << cap.option;
        }
        // Once one leaves, a newcomer is served.
        held.pop_back();
        bool served = false;
        for (int attempt = 0; attempt < 100 && !served; ++attempt) {
            RawConnection newcomer(server.Port());
            newcomer.Send(UNKNOWN_LOGIN);
            const auto answer = newcomer.ReadAnswers(1);
            served = answer.size() == 1 && answer[0].status == 404;
            if (!served) std::this_thread::sleep_for(50ms);
        }
        EXPECT_TRUE(served) << cap.option;
        held.clear();
        server.Stop();
        EXPECT_NE(ServerLog(server).find(std::string("refused a connection from ") + cap.refusedFrom),
                  std::string::npos)
            << cap.option;
    }
}

} // namespace
