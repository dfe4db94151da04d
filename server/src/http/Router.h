#pragma once

#include "http/ApiError.h"
#include "http/HttpAnswer.h"
#include "http/RequestContext.h"
#include "json/JsonMapper.h"

#include <boost/json.hpp>
#include <boost/url/url_view.hpp>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Server {

// The endpoints, by method and path. A JSON endpoint is a POST whose body is read into a request
// record and whose answer is written from a result record by one service method. Failures never
// escape: a malformed body is a 400, an ApiError its own status, anything else a 500; each answers
// {"error": ...} with the result record's other members at their defaults. Routes are registered
// before serving; Handle() is then called from many threads at once.
class Router {
public:
    template <class TService, class TBody, class TResult>
    void Post(const std::string& path, TService& service,
              TResult (TService::*method)(const TBody&, const RequestContext&)) {
        Add("POST", path, "application/json", ErrorDefaults<TResult>(),
            [&service, method](std::string_view body, const std::string&, RequestContext& request) {
                return Serialize((service.*method)(BodyOf<TBody>(body), request));
            });
    }

    // A GET answered with a text of the given media type, from one query parameter (the mailed
    // validation link).
    using TextHandler = std::function<std::string(const std::string& query, RequestContext&)>;
    void GetText(const std::string& path, std::string queryParameter, std::string mediaType,
                 TextHandler handler);

    // GETs of every path under a folder (`prefix` ends with "/"), answered in full by the handler,
    // which gets the rest of the path and the query (the files of the library).
    using AnswerHandler =
        std::function<HttpAnswer(std::string_view rest, std::string_view query, const RequestContext&)>;
    void GetUnder(const std::string& prefix, AnswerHandler handler);

    const std::vector<std::string>& Paths() const { return _paths; }

    // The answer to one request; never throws. An unknown method and path is a 404.
    HttpAnswer Handle(std::string_view method, std::string_view target, std::string_view body,
                      RequestContext& context) const;

    // The one shape of every error answer: {"error": code} over the result record's defaults.
    static HttpAnswer Error(int status, const std::string& code, const boost::json::object& defaults = {});

private:
    // Gets the body and the value of the route's query parameter; returns the answer's text.
    using Handler =
        std::function<std::string(std::string_view body, const std::string& query, RequestContext&)>;
    struct Route {
        std::string method;
        std::string mediaType;
        boost::json::object errorDefaults;
        std::string queryParameter;
        Handler handler;
    };

    void Add(std::string method, const std::string& path, std::string mediaType,
             boost::json::object errorDefaults, Handler handler, std::string queryParameter = {});

    // An answer that is a bare JSON array has no members to set beside "error".
    template <class TResult> static boost::json::object ErrorDefaults() {
        const boost::json::value defaults = ToJson(TResult{});
        return defaults.is_object() ? defaults.as_object() : boost::json::object{};
    }

    // A record without members may come as no body at all.
    template <class TBody> static TBody BodyOf(std::string_view text) {
        if constexpr (boost::mp11::mp_empty<JsonDetail::Members<TBody>>::value)
            if (text.empty()) return {};
        try {
            return Parse<TBody>(text);
        } catch (const JsonError&) {
            throw ApiError(400, "invalid_request");
        }
    }

    HttpAnswer HandleUnder(std::string_view method, const boost::urls::url_view& url,
                           const RequestContext& context) const;

    std::map<std::string, Route, std::less<>> _routes;          // by path
    std::map<std::string, AnswerHandler, std::less<>> _folders; // GETs by path prefix
    std::vector<std::string> _paths;
};

} // namespace Quillane::Server
