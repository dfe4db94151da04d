#include "http/HttpServer.h"

#include "http/ConnectionRegistry.h"
#include "http/HttpConnection.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <spdlog/spdlog.h>

#include <sys/resource.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Quillane::Server {

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

constexpr auto AS_TUPLE = asio::as_tuple(asio::use_awaitable);

// Every connection holds a file descriptor, and the usual soft limit (1024) is far below the cap.
void RaiseOpenFileLimit(std::size_t connections) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    if (limit.rlim_cur < connections + 64)
        spdlog::warn("at most {} open files: fewer than {} connections will be served", limit.rlim_cur,
                     connections);
}

asio::ip::address AddressOf(asio::io_context& io, const std::string& host) {
    boost::system::error_code error;
    const auto address = asio::ip::make_address(host, error);
    if (!error) return address;
    tcp::resolver resolver(io);
    const auto results = resolver.resolve(host, "", error);
    if (error || results.empty()) throw std::runtime_error("cannot listen on " + host + ": unknown host");
    return results.begin()->endpoint().address();
}

} // namespace

struct HttpServer::Runtime {
    explicit Runtime(const HttpSettings& settings)
        : io(settings.IoThreads()), strand(asio::make_strand(io)), acceptor(strand), pause(strand),
          stopDeadline(strand),
          registry(settings.maxConnections, settings.maxConnectionsPerAddress, settings.trustedProxies),
          workers(static_cast<std::size_t>(settings.Workers())) {}

    asio::io_context io;
    asio::strand<asio::io_context::executor_type> strand; // the acceptor's and the stop's
    tcp::acceptor acceptor;
    asio::steady_timer pause;
    asio::steady_timer stopDeadline;
    ConnectionRegistry registry;
    asio::thread_pool workers; // destroyed (joined) first: its tasks refer to the rest
    bool stopping = false;     // on the strand
    bool failed = false;

    asio::awaitable<void> Accept(const HttpSettings& settings, const Router& router);
};

HttpServer::HttpServer(HttpSettings settings) : _settings(std::move(settings)) {
}

HttpServer::~HttpServer() = default;

int HttpServer::Bind(const std::string& host, int port) {
    const std::string name = host + ":" + std::to_string(port);
    if (port < 0 || port > 65535) throw std::runtime_error("cannot listen on " + name + ": no such port");
    RaiseOpenFileLimit(_settings.maxConnections);
    _runtime = std::make_unique<Runtime>(_settings);
    tcp::acceptor& acceptor = _runtime->acceptor;
    const tcp::endpoint endpoint(AddressOf(_runtime->io, host), static_cast<unsigned short>(port));
    boost::system::error_code error;
    acceptor.open(endpoint.protocol(), error);
    // On Linux SO_REUSEADDR lets a restart listen while the last run's connections linger in
    // TIME_WAIT, and still refuses a port another socket listens on. SO_REUSEPORT, which would
    // split the connections between two live servers, is never set.
    if (!error) acceptor.set_option(asio::socket_base::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (error == asio::error::address_in_use)
        throw std::runtime_error("cannot listen on " + name + ": the port is in use (another server?)");
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) throw std::runtime_error("cannot listen on " + name + ": " + error.message());
    return acceptor.local_endpoint().port();
}

bool HttpServer::Run() {
    if (!_runtime) return false;
    Runtime& runtime = *_runtime;
    asio::co_spawn(runtime.strand, runtime.Accept(_settings, _router), [&runtime](std::exception_ptr error) {
        if (!error) return;
        runtime.failed = true;
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            spdlog::critical("the listener failed: {}", e.what());
        }
        runtime.registry.StopAll(true);
    });
    std::vector<std::thread> threads;
    for (int i = 1; i < _settings.IoThreads(); ++i)
        threads.emplace_back([&runtime] { runtime.io.run(); });
    runtime.io.run();
    for (auto& thread : threads)
        thread.join();
    runtime.workers.join();
    return !runtime.failed;
}

void HttpServer::Stop() {
    if (!_runtime) return;
    Runtime& runtime = *_runtime;
    asio::post(runtime.strand, [&runtime] {
        runtime.stopping = true;
        boost::system::error_code ignored;
        runtime.acceptor.cancel(ignored);
        runtime.pause.cancel();
    });
}

asio::awaitable<void> HttpServer::Runtime::Accept(const HttpSettings& settings, const Router& router) {
    const HttpConnection::Services services{settings, router, workers, registry};
    while (!stopping) {
        auto [error, socket] = co_await acceptor.async_accept(asio::make_strand(io), AS_TUPLE);
        if (!error) {
            HttpConnection::Start(std::make_shared<HttpConnection>(std::move(socket), services), false);
            continue;
        }
        if (stopping) break;
        // Most often out of file descriptors: wait for some to close rather than spin.
        spdlog::warn("accepting a connection failed: {}", error.message());
        pause.expires_after(std::chrono::milliseconds(100));
        co_await pause.async_wait(AS_TUPLE);
    }

    // The connections the system has already accepted on our behalf sent what they sent before
    // the stop: they are served too. Then no more are taken.
    boost::system::error_code error;
    acceptor.non_blocking(true, error);
    while (!error) {
        tcp::socket socket(asio::make_strand(io));
        acceptor.accept(socket, error);
        if (!error)
            HttpConnection::Start(std::make_shared<HttpConnection>(std::move(socket), services), true);
    }
    acceptor.close(error);

    registry.StopAll(false, [this] { asio::post(strand, [this] { stopDeadline.cancel(); }); });
    stopDeadline.expires_after(HttpSettings::Duration(settings.stopSeconds));
    const auto [cancelled] = co_await stopDeadline.async_wait(AS_TUPLE);
    if (!cancelled) {
        spdlog::warn("stop: requests still unanswered after {} s; closing their connections",
                     settings.stopSeconds);
        registry.StopAll(true);
    }
}

} // namespace Quillane::Server
