// Garbage on every route: each answer is a JSON error with an error status, and the server lives on.

#include "ApiClient.h"
#include "ServerProcess.h"

#include "wire/LoginBody.h"
#include "wire/LoginResultBody.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <sstream>

namespace {

using Quillane::Testing::ApiClient;
using Quillane::Testing::ServerProcess;

// Asks the server program for its route list through its admin command, so a route added later is
// tested without a change here. The prefix test, rfind at position 0, keeps the lines that start
// with /api/ and drops pages and other output.
std::vector<std::string> JsonRoutes(const ServerProcess& server) {
    std::string output;
    EXPECT_EQ(server.Admin({"routes"}, "", &output), 0);
    std::vector<std::string> routes;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("/api/", 0) == 0) routes.push_back(line);
    return routes;
}

std::vector<std::string> MalformedBodies() {
    const std::string valid =
        R"({"login":"a@exemple.fr","password":"Secret123!","connectionKey":"","qrData":""})";
    // The last entry gives its length explicitly because a plain literal would end at the NUL byte
    // inside the string.
    std::vector<std::string> bodies = {
        "",
        "{",
        "}",
        "[]",
        "null",
        "42",
        "\"texte\"",
        "{\"login\":}",
        "{\"login\":5,\"password\":[],\"sessionId\":\"x\",\"profileId\":-1}",
        "{\"sessionId\":-1,\"profileId\":\"1\",\"closed\":\"oui\",\"uuid\":{}}",
        "{\"login\":\"\xff\xfe\"}", // not UTF-8
        "{\"a\":1}{\"b\":2}",       // two documents
        std::string(100, '[') + std::string(100, ']'),
        std::string("{\"login\":\"a\0b\"", 15),
    };
    // The valid body has 79 characters, so the cuts fall at 1, 8, 15 and so on up to 78, where
    // just the closing brace is missing. The outer object closes on the last character, so no
    // prefix is a complete document.
    for (std::size_t cut = 1; cut < valid.size(); cut += 7)
        bodies.push_back(valid.substr(0, cut)); // truncated
    return bodies;
}

TEST(MalformedRequests, EveryRouteAnswersGarbageWithAJsonError) {
    ServerProcess server;
    const auto routes = JsonRoutes(server);
    // An empty or short route list would let the loops below pass without testing anything.
    ASSERT_GE(routes.size(), 10u);
    ApiClient client(server.Port());
    for (const auto& route : routes) {
        for (const auto& body : MalformedBodies()) {
            const auto answer = client.PostRaw(route, body);
            // Status 0 means there was no HTTP answer at all. That ends the test, since there is
            // no body left to examine.
            ASSERT_NE(answer.status, 0) << route << " dropped the connection on " << body;
            EXPECT_GE(answer.status, 400) << route << " " << body;
            // Garbage is the client's mistake, so a 5xx fails here just as a success does.
            EXPECT_LT(answer.status, 500) << route << " " << body;
            boost::system::error_code error;
            const auto json = boost::json::parse(answer.body, error);
            ASSERT_FALSE(error) << route << " answered " << answer.body;
            ASSERT_TRUE(json.is_object());
            EXPECT_FALSE(json.as_object().at("error").as_string().empty()) << route;
        }
    }
    // Still serving, and a clean stop.
    EXPECT_EQ(client.PostRaw("/api/login.php", R"({"login":"personne@exemple.fr","password":"x"})").status,
              404);
}

// The client lives in an inner block, so it is gone before Stop, whose result is the exit status
// of the process.
TEST(MalformedRequests, TheServerStopsCleanlyAfterGarbage) {
    ServerProcess server;
    {
        ApiClient client(server.Port());
        EXPECT_EQ(client.PostRaw("/api/login.php", "{").status, 400);
    }
    EXPECT_EQ(server.Stop(), 0);
}

TEST(MalformedRequests, UnknownRoutesAndOversizedBodiesGetJsonErrors) {
    ServerProcess server({.extraArguments = {"--max-body", "4096"}});
    ApiClient client(server.Port());
    struct Case {
        std::string path;
        std::string body;
        int status;
        const char* error;
    };
    // The oversized body is 10 + 5000 + 2 = 5012 bytes, past the 4096 given to --max-body above.
    const std::vector<Case> cases = {
        {"/api/nothing.php", "{}", 404, "unknown_endpoint"},
        {"/../../etc/passwd", "{}", 404, "unknown_endpoint"},
        {"/api/login.php", "{\"login\":\"" + std::string(5000, 'a') + "\"}", 413, "payload_too_large"},
    };
    for (const auto& c : cases) {
        const auto answer = client.PostRaw(c.path, c.body);
        EXPECT_EQ(answer.status, c.status) << c.path;
        EXPECT_EQ(boost::json::parse(answer.body).as_object().at("error").as_string(), c.error) << c.path;
    }
    // The path exists for POST. Asked with GET, it is expected to answer like an unknown endpoint,
    // with 404 rather than 405.
    const auto get = client.Get("/api/login.php");
    EXPECT_EQ(get.status, 404);
    EXPECT_EQ(boost::json::parse(get.body).as_object().at("error").as_string(), "unknown_endpoint");
}

} // namespace
