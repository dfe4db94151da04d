#include "http/HttpServer.h"

#include "http/ConnectionRegistry.h"
#include "http/HttpConnection.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <spdlog/spdlog.h>

#include <sys/resource.h>

#include <atomic>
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
    // One event loop per I/O thread, each with its own queue: a connection stays on the loop
    // that accepted it, and no two I/O threads contend for work.
    struct Loop {
        asio::io_context context{1};
        asio::executor_work_guard<asio::io_context::executor_type> busy{context.get_executor()};
    };

    explicit Runtime(const HttpSettings& settings)
        : loops(MakeLoops(settings.IoThreads())), acceptor(Main()), pause(Main()), stopDeadline(Main()),
          ticker(Main()),
          registry(settings.maxConnections, settings.maxConnectionsPerAddress, settings.trustedProxies),
          workers(static_cast<std::size_t>(settings.Workers())) {}

    static std::vector<std::unique_ptr<Loop>> MakeLoops(int count) {
        std::vector<std::unique_ptr<Loop>> loops;
        for (int i = 0; i < count; ++i)
            loops.push_back(std::make_unique<Loop>());
        return loops;
    }
    // The acceptor's and the stop's loop.
    asio::io_context& Main() { return loops.front()->context; }
    asio::io_context::executor_type NextLoop() {
        return loops[next++ % loops.size()]->context.get_executor();
    }

    std::vector<std::unique_ptr<Loop>> loops;
    std::size_t next = 0;
    tcp::acceptor acceptor;
    asio::steady_timer pause;
    asio::steady_timer stopDeadline;
    asio::steady_timer ticker;
    ConnectionRegistry registry;
    std::atomic<int> lingering{0};
    asio::thread_pool workers; // destroyed (joined) first: its tasks refer to the rest
    bool stopping = false;     // on the main loop
    bool ticking = true;       // on the main loop
    bool failed = false;

    asio::awaitable<void> Accept(const HttpSettings& settings, const Router& router);
    asio::awaitable<void> Tick();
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
    const tcp::endpoint endpoint(AddressOf(_runtime->Main(), host), static_cast<unsigned short>(port));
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
    asio::co_spawn(runtime.Main(), runtime.Tick(), asio::detached);
    asio::co_spawn(runtime.Main(), runtime.Accept(_settings, _router), [&runtime](std::exception_ptr error) {
        // Stopped: each loop ends once its last connection has.
        runtime.ticking = false;
        runtime.ticker.cancel();
        for (auto& loop : runtime.loops)
            loop->busy.reset();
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
    for (std::size_t i = 1; i < runtime.loops.size(); ++i)
        threads.emplace_back([&loop = *runtime.loops[i]] { loop.context.run(); });
    runtime.Main().run();
    for (auto& thread : threads)
        thread.join();
    runtime.workers.join();
    return !runtime.failed;
}

void HttpServer::Stop() {
    if (!_runtime) return;
    Runtime& runtime = *_runtime;
    asio::post(runtime.Main(), [&runtime] {
        runtime.stopping = true;
        boost::system::error_code ignored;
        runtime.acceptor.cancel(ignored);
        runtime.pause.cancel();
    });
}

asio::awaitable<void> HttpServer::Runtime::Accept(const HttpSettings& settings, const Router& router) {
    // Workers may wait on busy connections as long as as many as there are cores stay free.
    const HttpConnection::Services services{
        settings, router, workers, registry, lingering, settings.Workers() - HttpSettings::UsableCores()};
    while (!stopping) {
        auto [error, socket] = co_await acceptor.async_accept(NextLoop(), AS_TUPLE);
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
        tcp::socket socket(NextLoop());
        acceptor.accept(socket, error);
        if (!error)
            HttpConnection::Start(std::make_shared<HttpConnection>(std::move(socket), services), true);
    }
    acceptor.close(error);

    registry.StopAll(false, [this] { asio::post(Main(), [this] { stopDeadline.cancel(); }); });
    stopDeadline.expires_after(HttpSettings::Duration(settings.stopSeconds));
    const auto [cancelled] = co_await stopDeadline.async_wait(AS_TUPLE);
    if (!cancelled) {
        spdlog::warn("stop: requests still unanswered after {} s; closing their connections",
                     settings.stopSeconds);
        registry.StopAll(true);
    }
}

// Once a second, every connection checks the deadline of the step it is in: a deadline is a store
// of a time, not a timer set and cancelled for every read and write.
asio::awaitable<void> HttpServer::Runtime::Tick() {
    while (ticking) {
        ticker.expires_after(std::chrono::seconds(1));
        co_await ticker.async_wait(AS_TUPLE);
        if (ticking) registry.Tick(std::chrono::steady_clock::now());
    }
}

} // namespace Quillane::Server
