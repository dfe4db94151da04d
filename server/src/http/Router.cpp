/*
 * Turns one request into one answer: the target is parsed, its path is looked up among the exact
 * routes first and the folder prefixes second, and the handler's text or exception becomes the
 * HttpAnswer. Registration fills the maps and the path list without a lock, so it must be over
 * before several threads call Handle().
 */
#include "http/Router.h"

#include <boost/url/parse.hpp>
#include <spdlog/spdlog.h>

#include <stdexcept>

namespace Quillane::Server {

HttpAnswer Router::Error(int status, const std::string& code, const boost::json::object& defaults) {
    boost::json::object answer = defaults;
    // Set after the copy, so the code replaces an "error" member the defaults may hold.
    answer["error"] = code;
    return {status, "application/json", boost::json::serialize(answer)};
}

void Router::Add(std::string method, const std::string& path, std::string mediaType,
                 boost::json::object errorDefaults, Handler handler, std::string queryParameter) {
    // The path alone is the key: a GET and a POST cannot share one. A second registration leaves
    // the first in place and throws.
    const bool added =
        _routes
            .try_emplace(path, Route{std::move(method), std::move(mediaType), std::move(errorDefaults),
                                     std::move(queryParameter), std::move(handler)})
            .second;
    if (!added) throw std::logic_error("two routes on " + path);
    _paths.push_back(path);
}

void Router::GetText(const std::string& path, std::string queryParameter, std::string mediaType,
                     TextHandler handler) {
    Add(
        "GET", path, std::move(mediaType), {},
        [handler = std::move(handler)](std::string_view, const std::string& query, RequestContext& request) {
            return handler(query, request);
        },
        std::move(queryParameter));
}

void Router::GetUnder(const std::string& prefix, AnswerHandler handler) {
    // The closing slash keeps "/files/" from also taking "/filesystem".
    if (prefix.empty() || prefix.back() != '/' || !_folders.try_emplace(prefix, std::move(handler)).second)
        throw std::logic_error("bad or second folder route " + prefix);
    _paths.push_back(prefix);
}

HttpAnswer Router::HandleUnder(std::string_view method, const boost::urls::url_view& url,
                               const RequestContext& context) const {
    const std::string_view path = url.encoded_path();
    // Prefixes are tried in sorted order, so the shorter of two nested ones answers: with "/a/"
    // and "/a/b/", the path "/a/b/c" goes to "/a/" with the rest "b/c".
    for (const auto& [prefix, handler] : _folders) {
        if (path.substr(0, prefix.size()) != prefix) continue;
        if (method != "GET") return Error(404, "unknown_endpoint");
        try {
            // The rest and the query are still percent-encoded; decoding them is left to the
            // handler.
            return handler(path.substr(prefix.size()), url.encoded_query(), context);
        } catch (const std::exception& error) {
            spdlog::error("{}: {}", prefix, error.what());
            return Error(500, "internal_error");
        }
    }
    return Error(404, "unknown_endpoint");
}

HttpAnswer Router::Handle(std::string_view method, std::string_view target, std::string_view body,
                          RequestContext& context) const {
    const auto url = boost::urls::parse_origin_form(target);
    if (!url) return Error(400, "invalid_request");
    const auto found = _routes.find(std::string_view(url->encoded_path()));
    if (found == _routes.end()) return HandleUnder(method, *url, context);
    // A known path with the wrong method answers just like an unknown path.
    if (found->second.method != method) return Error(404, "unknown_endpoint");
    const Route& route = found->second;
    try {
        std::string query;
        if (!route.queryParameter.empty()) {
            // params() decodes percent escapes, so the handler gets the plain value; an absent
            // parameter and an empty one both reach it as "".
            const auto parameter = url->params().find(route.queryParameter);
            if (parameter != url->params().end()) query = (*parameter).value;
        }
        return {200, route.mediaType, route.handler(body, query, context)};
    } catch (const ApiError& error) {
        return Error(error.status, error.code, route.errorDefaults);
    } catch (const std::exception& error) {
        // The exception's text goes to the log only; the client sees no more than
        // "internal_error".
        spdlog::error("{}: {}", found->first, error.what());
        return Error(500, "internal_error", route.errorDefaults);
    }
}

} // namespace Quillane::Server
