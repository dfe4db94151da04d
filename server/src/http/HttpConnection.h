#pragma once

#include "http/ConnectionRegistry.h"
#include "http/HttpAnswer.h"
#include "http/HttpSettings.h"
#include "http/Router.h"

#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Quillane::Server {

// One client connection. Its requests are read, answered and logged one after the other, in the
// order they came, for as long as it stays open (kept alive, several sent at once, or its sending
// side closed after the last). Each step of a request has a deadline of its own; a malformed or
// oversized request is answered with its error and the connection closed. The connection runs on
// a strand of its own, its handlers on the worker pool.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    struct Services {
        const HttpSettings& settings;
        const Router& router;
        boost::asio::thread_pool& workers;
        ConnectionRegistry& registry;
    };

    HttpConnection(boost::asio::ip::tcp::socket socket, const Services& services);

    // Registers the connection (or, past a cap, answers its first request with a refusal) and
    // serves it until it closes. `stopping`: the server is stopping; what the client has already
    // sent is answered, then the connection closes.
    static void Start(std::shared_ptr<HttpConnection> connection, bool stopping);

private:
    using Clock = std::chrono::steady_clock;
    struct Exchange; // one request as far as it was read

    boost::asio::awaitable<void> Serve();
    boost::asio::awaitable<bool> AwaitRequest();
    boost::asio::awaitable<bool> ServeOne();
    boost::asio::awaitable<bool> Answer(const Exchange& exchange, HttpAnswer answer, bool keepAlive);
    template <class TResponse>
    boost::asio::awaitable<boost::system::error_code> Send(TResponse& response, HttpAnswer answer,
                                                           bool keepAlive);
    boost::asio::awaitable<void> Close();
    void Stop(bool force);
    bool MoreReceived();
    std::chrono::steady_clock::duration Deadline(double seconds) const;
    void LogAccess(const Exchange& exchange, int status) const;

    Services _services;
    boost::beast::tcp_stream _stream;
    boost::beast::flat_buffer _buffer;
    std::string _peer;
    std::uint64_t _id = 0; // in the registry; 0: refused
    bool _stopping = false;
    bool _idle = false;          // waiting for the next request
    bool _lingerOnClose = false; // the last answer closes the connection
};

} // namespace Quillane::Server
