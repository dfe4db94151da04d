#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Server {

// What a handler may know of the HTTP request beside its body.
struct RequestContext {
    std::string remoteAddress;
    std::string bearerToken; // from "Authorization: Bearer <connection key>"; empty when absent
    // The headers that make a GET of a file partial or conditional, as they came (empty: absent).
    struct Conditions {
        std::string range;
        std::string ifRange;
        std::string ifNoneMatch;
        std::string ifModifiedSince;
    } conditions;

    // From the peer's address and the request's headers. Behind a reverse proxy every request
    // comes from the proxy: only a trusted one may name the client in X-Real-IP.
    static RequestContext Of(const std::string& peer, std::string_view authorization, std::string_view realIp,
                             const std::vector<std::string>& trustedProxies);
};

} // namespace Quillane::Server
