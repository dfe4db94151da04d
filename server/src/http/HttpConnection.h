#pragma once

#include "http/ConnectionRegistry.h"
#include "http/HttpAnswer.h"
#include "http/HttpSettings.h"
#include "http/Router.h"

#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace Quillane::Server {

// One client connection. Its requests are read, answered and logged one after the other, in the
// order they came, for as long as it stays open (kept alive, several sent at once, or its sending
// side closed after the last). Each step of a request has a deadline of its own; a malformed or
// oversized request is answered with its error and the connection closed.
// The socket waits on an I/O thread's event loop; everything else (reading what has arrived, the
// route, the answer) runs on the worker pool, on a strand of the connection's own. Each step first
// takes what the socket holds and waits only when it must.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    struct Services {
        const HttpSettings& settings;
        const Router& router;
        boost::asio::thread_pool& workers;
        ConnectionRegistry& registry;
        std::atomic<int>& lingering; // workers waiting a moment on a busy connection
        int maxLingering;
    };

    HttpConnection(boost::asio::ip::tcp::socket socket, const Services& services);

    // Registers the connection (past a cap: it answers its first request with a refusal) and
    // serves it until it closes. `stopping`: the server is stopping; what the client has already
    // sent is answered, then the connection closes.
    static void Start(std::shared_ptr<HttpConnection> connection, bool stopping);

private:
    using Clock = std::chrono::steady_clock;
    using Error = boost::system::error_code;
    struct Exchange; // one request and its answer

    boost::asio::awaitable<void> Serve();
    boost::asio::awaitable<bool> ServeOne();
    boost::asio::awaitable<bool> AwaitRequest();
    bool Linger();
    boost::asio::awaitable<Error> ReadRequest(Exchange& exchange);
    template <class Serializer> boost::asio::awaitable<Error> Send(Serializer& serializer);
    boost::asio::awaitable<bool> Answer(Exchange& exchange, HttpAnswer answer, bool keepAlive);
    template <class Response>
    boost::asio::awaitable<Error> SendAnswer(Response& response, HttpAnswer& answer, bool keepAlive);
    boost::asio::awaitable<void> Close();

    Error Failure(Error error) const;
    void SetDeadline(double seconds);
    void Expire();
    void Stop(bool force);
    bool MoreReceived();
    void LogAccess(const Exchange& exchange) const;

    Services _services;
    boost::asio::ip::tcp::socket _socket;
    boost::asio::strand<boost::asio::thread_pool::executor_type> _strand;
    boost::beast::flat_buffer _buffer;
    std::string _peer;
    std::uint64_t _id = 0;
    bool _refused = false;
    // The current step's end, read by the registry's tick; the rest lives on the strand.
    std::atomic<Clock::rep> _deadline{Clock::time_point::max().time_since_epoch().count()};
    bool _timedOut = false;
    // Set at once by a stop, not only on the strand: a busy connection whose requests keep coming
    // may not wait on its strand for a while.
    std::atomic<bool> _stopping{false};
    std::atomic<bool> _forced{false};
    bool _idle = false;          // waiting for the next request
    bool _lingerOnClose = false; // the last answer closes the connection
    bool _busy = false;          // its last request came right after the answer before it
    Clock::time_point _answered{};
};

} // namespace Quillane::Server
