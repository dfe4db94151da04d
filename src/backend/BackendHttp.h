#pragma once

#include "platform/io/HttpClient.h"

#include <string>

namespace Quillane {

// The one shape of every backend call: a JSON POST with the protocol's headers, the device's connection
// key as a Bearer token when one is stored, and the configured time-out.
class BackendHttp {
public:
    static constexpr const char* USER_AGENT = "Quillane/0.1";

    static HttpRequest Build(const std::string& url, const std::string& json);
    static HttpTransferId Post(const std::string& url, const std::string& json, HttpClient::Callback done);
};

} // namespace Quillane
