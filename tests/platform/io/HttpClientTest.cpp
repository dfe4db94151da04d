// The non-blocking HTTP client against a scripted loopback server and a peer that drops connections.

#include "HttpStubPeer.h"

#include "platform/core/Engine.h"
#include "platform/io/HttpClient.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Quillane;
using Quillane::Testing::DroppingPeer;
using Quillane::Testing::StubServer;
using namespace std::chrono_literals;

// Polls until the answer is in (or ten seconds have passed).
void PumpUntil(HttpClient& client, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // Running out of time is not reported here; callers have to check for themselves that their
    // answer came.
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        client.Wait(20ms);
        client.Poll();
    }
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& http = _stub.server();
        // The 201 lets tests tell a status that was passed on from a default 200.
        http.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            _stub.Record(request);
            response.status = 201;
            response.set_content("got " + request.body, "text/plain");
        });
        http.Get("/bytes", [this](const httplib::Request& request, httplib::Response& response) {
            _stub.Record(request);
            // The explicit length of 7 keeps the zero byte and the two after it; without it the
            // string would end after "\x89PNG", 4 bytes in.
            response.set_content(std::string("\x89PNG\0\1\2", 7), "image/png");
        });
        http.Post("/fail", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("{\"error\":\"boom\"}", "application/json");
        });
        http.Get("/big", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(4096, 'x'), "text/plain");
        });
        // Answers at once unless the test has called Hold() first.
        http.Get("/hang", [this](const httplib::Request&, httplib::Response& response) {
            _stub.WaitWhileHeld();
            response.set_content("late", "text/plain");
        });
        _stub.Start();
    }

    // Turns the callback interface into a blocking call by pumping the client until the callback
    // has filled the local answer. If none comes, the test is marked failed and a default response
    // is returned, so the caller's own checks still run instead of reading an empty optional.
    HttpResponse Run(HttpRequest request) {
        std::optional<HttpResponse> answer;
        _client.Send(std::move(request), [&](HttpResponse response) { answer = std::move(response); });
        PumpUntil(_client, [&] { return answer.has_value(); });
        EXPECT_TRUE(answer.has_value()) << "no answer";
        return answer.value_or(HttpResponse{});
    }

    // The order matters: members are destroyed in reverse, so the client goes first and its
    // connections are closed before the server stops and joins its thread.
    StubServer _stub;
    HttpClient _client;
};

TEST_F(HttpClientTest, APostSendsItsRawBodyAndHeadersWithoutTheContinueHandshake) {
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = _stub.Url("/echo");
    request.body = R"({"login":"a@b.fr"})";
    request.headers = {{"Content-Type", "application/json"}, {"X-Test", "oui"}};
    const HttpResponse answer = Run(request);

    EXPECT_EQ(answer.status, 201);
    EXPECT_EQ(answer.body, "got {\"login\":\"a@b.fr\"}");
    EXPECT_FALSE(answer.networkError);
    EXPECT_FALSE(answer.isHttpError());
    const auto seen = _stub.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, request.body);
    EXPECT_EQ(seen[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(seen[0].Header("X-Test"), "oui");
    // With "Expect: 100-continue" a sender holds its body back until the server agrees, which
    // costs a round trip or a delay.
    EXPECT_FALSE(seen[0].HasHeader("Expect"));
}

TEST_F(HttpClientTest, AGetReturnsTheBytesUnchanged) {
    HttpRequest request;
    // No method is set, so this also pins GET as the default.
    request.url = _stub.Url("/bytes");
    const HttpResponse answer = Run(request);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, std::string("\x89PNG\0\1\2", 7));
    ASSERT_EQ(_stub.Seen().size(), 1u);
    EXPECT_EQ(_stub.Seen()[0].method, "GET");
}

TEST_F(HttpClientTest, AnErrorStatusIsAnHttpErrorThatKeepsItsBody) {
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = _stub.Url("/fail");
    const HttpResponse answer = Run(request);
    EXPECT_EQ(answer.status, 500);
    // The two kinds of failure exclude each other: a 500 is a complete answer, so it is not a
    // network error.
    EXPECT_TRUE(answer.isHttpError());
    EXPECT_FALSE(answer.networkError);
    EXPECT_EQ(answer.body, "{\"error\":\"boom\"}");
}

// Failures below HTTP: each is a network error with the transport's text and no body.
TEST_F(HttpClientTest, FailuresBelowHttpAreNetworkErrors) {
    DroppingPeer dropping;
    // Starting and then stopping a server yields a port that was free a moment ago, so connecting
    // to it is refused.
    StubServer closed;
    closed.Start();
    const std::string closedUrl = closed.Url("/");
    closed.Stop(); // nothing listens on its port any more

    struct Case {
        const char* what;
        std::string url;
        std::size_t maxBytes;
    };
    // The limit of 1u << 20 (1048576 bytes) stays out of the way in the other rows; only "/big"
    // exceeds its own, with 4096 bytes against 1000.
    const Case cases[] = {
        {"refused connection", closedUrl, 1u << 20},
        {"dropped connection", dropping.Url("/x"), 1u << 20},
        {"answer over the size limit", _stub.Url("/big"), 1000},
        {"scheme other than http(s)", "file:///etc/passwd", 1u << 20},
    };
    for (const Case& c : cases) {
        HttpRequest request;
        request.url = c.url;
        request.maxResponseBytes = c.maxBytes;
        const HttpResponse answer = Run(request);
        EXPECT_TRUE(answer.networkError) << c.what;
        EXPECT_FALSE(answer.isHttpError()) << c.what;
        // This holds for "/big" too, although the server did answer 200: an oversized answer is
        // dropped whole, status included, not cut short.
        EXPECT_EQ(answer.status, 0) << c.what;
        EXPECT_TRUE(answer.body.empty()) << c.what;
        EXPECT_FALSE(answer.error.empty()) << c.what;
    }
}

TEST_F(HttpClientTest, AnAnswerLaterThanTheTimeOutIsANetworkError) {
    // Must come before the request, or the handler would answer "late" well within the 200 ms.
    _stub.Hold();
    HttpRequest request;
    request.url = _stub.Url("/hang");
    request.timeout = 200ms;
    const HttpResponse answer = Run(request);
    // Frees the handler still waiting on the server's thread.
    _stub.Release();
    EXPECT_TRUE(answer.networkError);
    // The first letter is left out so that both "Timed out" and "timed out" match.
    EXPECT_NE(answer.error.find("imed out"), std::string::npos) << answer.error;
}

TEST_F(HttpClientTest, CallsOneAtATimeReuseOneHandleAndOneConnection) {
    for (int i = 0; i < 3; ++i) {
        HttpRequest request;
        request.method = HttpRequest::Method::Post;
        request.url = _stub.Url("/echo");
        request.body = std::to_string(i);
        // Run returns only once the answer is in, so the calls never overlap and one handle is
        // enough for all three.
        EXPECT_EQ(Run(request).status, 201);
    }
    EXPECT_EQ(_client.handlesCreated(), 1u);
    const auto seen = _stub.Seen();
    ASSERT_EQ(seen.size(), 3u);
    // A new connection would normally come from another local port, so an equal remote port on the
    // server's side means the same connection was used again.
    EXPECT_EQ(seen[1].remotePort, seen[0].remotePort);
    EXPECT_EQ(seen[2].remotePort, seen[0].remotePort);
}

TEST_F(HttpClientTest, ACallbackMaySendTheNextCallAndACancelledCallNeverAnswers) {
    bool cancelledAnswered = false;
    HttpRequest hang;
    hang.url = _stub.Url("/hang");
    // Holding the handler ensures that the call is still unanswered when it is cancelled.
    _stub.Hold();
    const HttpTransferId cancelled = _client.Send(hang, [&](HttpResponse) { cancelledAnswered = true; });
    _client.Cancel(cancelled);
    _client.Cancel(9999); // unknown: ignored

    std::vector<std::string> answers;
    HttpRequest first;
    first.method = HttpRequest::Method::Post;
    first.url = _stub.Url("/echo");
    first.body = "1";
    // The second call is sent from inside the first one's callback, so the client must accept a
    // new transfer while it is still delivering an answer. Capturing by reference works because
    // the pumping below happens while these locals are alive.
    _client.Send(first, [&](HttpResponse response) {
        answers.push_back(response.body);
        HttpRequest second = first;
        second.body = "2";
        _client.Send(second, [&](HttpResponse next) { answers.push_back(next.body); });
    });
    PumpUntil(_client, [&] { return answers.size() == 2; });
    EXPECT_EQ(answers, (std::vector<std::string>{"got 1", "got 2"}));
    EXPECT_FALSE(cancelledAnswered);
    // The cancelled transfer must be gone from the client, not merely silenced.
    EXPECT_EQ(_client.pendingCount(), 0u);
    _stub.Release();
}

TEST_F(HttpClientTest, TheProcessClientIsPolledByTheEnginesFrames) {
    Engine engine;
    std::optional<HttpResponse> answer;
    HttpRequest request;
    request.url = _stub.Url("/bytes");
    HttpClient::Main().Send(request, [&](HttpResponse response) { answer = std::move(response); });
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // Poll is never called here: Wait only waits for activity, and the answer has to be delivered
    // by the engine's Step. If the engine stopped polling the process-wide client, this loop would
    // run its ten seconds and the assertion below would fail.
    while (!answer && std::chrono::steady_clock::now() < deadline) {
        HttpClient::Main().Wait(20ms);
        engine.Step(1.0 / 60);
    }
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->status, 200);
}

} // namespace
