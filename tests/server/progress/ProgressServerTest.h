#pragma once

#include "ProgressTestClient.h"

#include <memory>

namespace Quillane::Testing {

// One real server for a whole suite, started with the fixture content; every test makes its own families.
class ProgressServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { _server = std::make_unique<ServerProcess>(ServerWithFixtureContent()); }
    static void TearDownTestSuite() { _server.reset(); }

    ServerProcess& Server() { return *_server; }
    ApiClient _api{_server->Port()};

private:
    static inline std::unique_ptr<ServerProcess> _server;
};

} // namespace Quillane::Testing
