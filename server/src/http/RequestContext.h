#pragma once

#include <string>

namespace Quillane::Server {

// What a handler may know of the HTTP request beside its body.
struct RequestContext {
    std::string remoteAddress;
    std::string bearerToken; // from "Authorization: Bearer <connection key>"; empty when absent
};

} // namespace Quillane::Server
