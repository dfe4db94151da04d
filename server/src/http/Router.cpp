#include "http/Router.h"

#include <httplib.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>

namespace Quillane::Server {

RequestContext Router::ContextOf(const httplib::Request& request) const {
    RequestContext context;
    context.remoteAddress = request.remote_addr;
    if (std::find(_trustedProxies.begin(), _trustedProxies.end(), request.remote_addr) !=
        _trustedProxies.end()) {
        const std::string client = request.get_header_value("X-Real-IP");
        if (!client.empty()) context.remoteAddress = client;
    }
    const std::string authorization = request.get_header_value("Authorization");
    constexpr std::string_view bearer = "Bearer ";
    if (authorization.size() > bearer.size() && authorization.compare(0, bearer.size(), bearer) == 0)
        context.bearerToken = authorization.substr(bearer.size());
    return context;
}

std::string Router::ErrorJson(const boost::json::object& defaults, const std::string& code) {
    boost::json::object answer = defaults;
    answer["error"] = code;
    return boost::json::serialize(answer);
}

void Router::AddJsonRoute(const std::string& path, JsonHandler handler, boost::json::object errorDefaults) {
    _paths.push_back(path);
    _server.Post(path, [this, path, handler = std::move(handler), errorDefaults = std::move(errorDefaults)](
                           const httplib::Request& request, httplib::Response& response) {
        const auto started = std::chrono::steady_clock::now();
        RequestContext context = ContextOf(request);
        try {
            response.set_content(handler(request.body, context), "application/json");
            response.status = 200;
        } catch (const ApiError& error) {
            response.status = error.status;
            response.set_content(ErrorJson(errorDefaults, error.code), "application/json");
        } catch (const std::exception& error) {
            spdlog::error("{}: {}", path, error.what());
            response.status = 500;
            response.set_content(ErrorJson(errorDefaults, "internal_error"), "application/json");
        }
        if (spdlog::should_log(spdlog::level::debug)) {
            const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                                    std::chrono::steady_clock::now() - started)
                                    .count();
            spdlog::debug("POST {} {} {} µs", path, response.status, micros);
        }
    });
}

void Router::GetText(const std::string& path, std::string queryParameter, std::string mediaType,
                     TextHandler handler) {
    _paths.push_back(path);
    _server.Get(path,
                [this, path, queryParameter = std::move(queryParameter), mediaType = std::move(mediaType),
                 handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
                    RequestContext context = ContextOf(request);
                    try {
                        response.set_content(
                            handler(request.get_param_value(queryParameter.c_str()), context), mediaType);
                        response.status = 200;
                    } catch (const ApiError& error) {
                        response.status = error.status;
                        response.set_content(ErrorJson({}, error.code), "application/json");
                    } catch (const std::exception& error) {
                        spdlog::error("{}: {}", path, error.what());
                        response.status = 500;
                        response.set_content(ErrorJson({}, "internal_error"), "application/json");
                    }
                });
}

} // namespace Quillane::Server
