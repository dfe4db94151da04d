/*
 * Gathers what a handler may know of the caller, from the socket's peer address and two raw
 * headers; the conditions stay empty here.
 */
#include "http/RequestContext.h"

#include <algorithm>

namespace Quillane::Server {

RequestContext RequestContext::Of(const std::string& peer, std::string_view authorization,
                                  std::string_view realIp, const std::vector<std::string>& trustedProxies) {
    RequestContext context;
    context.remoteAddress = peer;
    if (!realIp.empty() &&
        std::find(trustedProxies.begin(), trustedProxies.end(), peer) != trustedProxies.end())
        context.remoteAddress = realIp;
    constexpr std::string_view bearer = "Bearer ";
    // "Bearer abc" gives the token "abc"; a bare "Bearer " leaves it empty, as if absent.
    if (authorization.size() > bearer.size() && authorization.substr(0, bearer.size()) == bearer)
        context.bearerToken = authorization.substr(bearer.size());
    return context;
}

} // namespace Quillane::Server
