// The reachability probe: any HTTP answer means reachable, a refused connection does not, and a
// frame never waits for the probe.

#include "HttpStubPeer.h"

#include "platform/core/Engine.h"
#include "platform/io/HttpClient.h"
#include "platform/io/HttpReachability.h"

#include <gtest/gtest.h>

namespace {

using namespace Quillane;
using namespace std::chrono_literals;

bool Settle(Engine& engine, HttpReachability& probe) {
    probe.IsReachable();
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (probe.probing() && std::chrono::steady_clock::now() < deadline) {
        HttpClient::Main().Wait(10ms);
        engine.Step(1.0 / 60);
    }
    return probe.IsReachable();
}

TEST(HttpReachabilityTest, AnyAnswerIsReachableAndARefusedConnectionIsNot) {
    Quillane::Testing::StubServer server; // no route: every GET is a 404
    server.Start();
    Engine engine; // made after the server, so its kept-alive connection closes first
    const std::string url = server.Url("/");

    HttpReachability up([url] { return url; }, 2s, 0ms);
    EXPECT_TRUE(up.IsReachable()); // reachable until a probe says otherwise
    EXPECT_TRUE(Settle(engine, up));

    Quillane::Testing::StubServer gone; // stopped before any connection: its port refuses
    gone.Start();
    const std::string closed = gone.Url("/");
    gone.Stop();
    HttpReachability down([closed] { return closed; }, 2s, 0ms);
    EXPECT_FALSE(Settle(engine, down));
}

} // namespace
