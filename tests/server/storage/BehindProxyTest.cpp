#include "ServerProcess.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace Quillane::Testing {
namespace {

// A failed sign-in from `client` as a proxy in front of the server would send it.
int FailedSignIn(int port, const std::string& client) {
    httplib::Client http("127.0.0.1", port);
    const auto answer =
        http.Post("/api/login.php", {{"X-Real-IP", client}},
                  R"({"login":"inconnu@example.fr","password":"Mauvais-2026"})", "application/json");
    return answer ? answer->status : 0;
}

// Behind a reverse proxy every request comes from the proxy's address: the sign-in limits must count
// the client it names, and only when the proxy is one the server was told to trust.
TEST(BehindProxyTest, SignInLimitsCountTheClientATrustedProxyNames) {
    const struct {
        bool trusted;
        int otherClient; // status of a first failure from another client, once the first is blocked
    } cases[] = {{true, 404}, {false, 429}};
    for (const auto& c : cases) {
        ServerProcess::Options options;
        options.extraArguments = {"--login-failures-per-address", "2"};
        if (c.trusted)
            options.extraArguments.insert(options.extraArguments.end(), {"--trusted-proxy", "127.0.0.1"});
        ServerProcess server(options);
        EXPECT_EQ(FailedSignIn(server.Port(), "10.0.0.1"), 404);
        EXPECT_EQ(FailedSignIn(server.Port(), "10.0.0.1"), 404);
        EXPECT_EQ(FailedSignIn(server.Port(), "10.0.0.1"), 429) << "trusted " << c.trusted;
        EXPECT_EQ(FailedSignIn(server.Port(), "10.0.0.2"), c.otherClient)
            << (c.trusted ? "another child's family is not locked out"
                          : "a header from anyone changes nothing");
    }
}

} // namespace
} // namespace Quillane::Testing
