#pragma once

#include "http/ApiError.h"
#include "http/RequestContext.h"
#include "json/JsonMapper.h"

#include <boost/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace httplib {
class Server;
struct Request;
} // namespace httplib

namespace Quillane::Server {

// Registers the JSON endpoints: each is a POST whose body is read into a request record and whose
// answer is written from a result record. Failures never escape: a malformed body is a 400, an
// ApiError its own status, anything else a 500; each answers {"error": ...} with the result
// record's other members at their defaults.
class Router {
public:
    explicit Router(httplib::Server& server) : _server(server) {}

    template <class TBody, class TResult, class F> void Post(const std::string& path, F handler) {
        AddJsonRoute(
            path,
            [handler = std::move(handler)](std::string_view text, RequestContext& request) {
                TBody body;
                try {
                    body = Parse<TBody>(text);
                } catch (const JsonError&) {
                    throw ApiError(400, "invalid_request");
                }
                return Serialize(static_cast<const TResult&>(handler(body, request)));
            },
            ToJson(TResult{}).as_object());
    }

    // A GET answered with a text of the given media type (the validation link of the mails).
    using TextHandler = std::function<std::string(const std::string& query, RequestContext&)>;
    void GetText(const std::string& path, std::string queryParameter, std::string mediaType,
                 TextHandler handler);

    const std::vector<std::string>& Paths() const { return _paths; }

    // Requests from these addresses (reverse proxies) name their client in X-Real-IP: the address
    // the sign-in limits count. Set before serving.
    void TrustProxies(std::vector<std::string> addresses) { _trustedProxies = std::move(addresses); }

    // The JSON text of an error answer.
    static std::string ErrorJson(const boost::json::object& defaults, const std::string& code);

private:
    using JsonHandler = std::function<std::string(std::string_view body, RequestContext&)>;
    void AddJsonRoute(const std::string& path, JsonHandler handler, boost::json::object errorDefaults);

    RequestContext ContextOf(const httplib::Request& request) const;

    httplib::Server& _server;
    std::vector<std::string> _paths;
    std::vector<std::string> _trustedProxies;
};

} // namespace Quillane::Server
