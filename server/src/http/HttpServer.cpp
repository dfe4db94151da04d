#include "http/HttpServer.h"

#include <httplib.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace Quillane::Server {

namespace {

// A kept-alive connection holds its thread until it closes: idle clients must not starve the others.
int ThreadCount(int requested) {
    if (requested > 0) return requested;
    return std::max(64, 4 * static_cast<int>(std::thread::hardware_concurrency()));
}

std::string ErrorCodeOf(int status) {
    switch (status) {
    case 404:
        return "unknown_endpoint";
    case 405:
        return "method_not_allowed";
    case 413:
        return "payload_too_large";
    case 400:
        return "invalid_request";
    default:
        return status >= 500 ? "internal_error" : "invalid_request";
    }
}

} // namespace

HttpServer::HttpServer(const HttpSettings& settings) : _server(std::make_unique<httplib::Server>()) {
    _router = std::make_unique<Router>(*_server);
    const int threads = ThreadCount(settings.threads);
    _server->new_task_queue = [threads] {
        return new httplib::ThreadPool(static_cast<std::size_t>(threads));
    };
    _server->set_tcp_nodelay(true);
    _server->set_keep_alive_max_count(100000);
    _server->set_payload_max_length(settings.maxBodyBytes);
    _server->set_read_timeout(30, 0);
    _server->set_write_timeout(30, 0);
    // Errors the routes did not answer themselves (unknown path, body too large): a JSON error.
    _server->set_error_handler(
        httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& response) {
            if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
            response.set_content(Router::ErrorJson({}, ErrorCodeOf(response.status)), "application/json");
            return httplib::Server::HandlerResponse::Handled;
        }));
    _server->set_exception_handler(
        [](const httplib::Request& request, httplib::Response& response, std::exception_ptr error) {
            try {
                if (error) std::rethrow_exception(error);
            } catch (const std::exception& e) {
                spdlog::error("{}: {}", request.path, e.what());
            } catch (...) {
                spdlog::error("{}: unknown exception", request.path);
            }
            response.status = 500;
            response.set_content(Router::ErrorJson({}, "internal_error"), "application/json");
        });
}

HttpServer::~HttpServer() = default;

int HttpServer::Bind(const std::string& host, int port) {
    const int bound =
        port == 0 ? _server->bind_to_any_port(host) : (_server->bind_to_port(host, port) ? port : -1);
    if (bound <= 0) throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    return bound;
}

bool HttpServer::Run() {
    return _server->listen_after_bind();
}

void HttpServer::Stop() {
    _server->stop();
}

} // namespace Quillane::Server
