#include "http/HttpConnection.h"

#include "http/FileSpanBody.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http.hpp>
#include <spdlog/spdlog.h>

#include <poll.h>

#include <algorithm>
#include <array>
#include <optional>

namespace Quillane::Server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

namespace {

constexpr auto AS_TUPLE = asio::as_tuple(asio::use_awaitable);
constexpr std::uint32_t HEADER_LIMIT = 16 * 1024;
constexpr std::size_t READ_SIZE = 4096;
// A refused client gets its answer, but never long.
constexpr double REFUSAL_SECONDS = 1;
// After a last answer, what the client still sends is read and dropped for a moment: closing with
// unread data would reset the connection, and a reset can destroy the answer before it is read.
constexpr double LINGER_SECONDS = 1;
constexpr std::size_t LINGER_BYTES = 4 << 20;
// How long a worker waits on a busy connection for its next request.
constexpr auto BUSY_GAP = std::chrono::milliseconds(5);

// The answer a failed read deserves, if the client can still read one.
std::optional<HttpAnswer> AnswerToFailure(const boost::system::error_code& error) {
    if (error == http::error::body_limit) return Router::Error(413, "payload_too_large");
    if (error == http::error::header_limit) return Router::Error(431, "headers_too_large");
    if (error == http::error::end_of_stream || error == http::error::partial_message) return std::nullopt;
    if (error.category() == http::make_error_code(http::error::bad_target).category())
        return Router::Error(400, "invalid_request");
    return std::nullopt;
}

// A Transfer-Encoding the parser does not frame as chunked (gzip alone, "chunked, chunked") would
// leave the body to be read as the next request: the way requests get smuggled past a proxy.
// Beast itself refuses a length beside chunked, and two different lengths.
bool FramingIsAmbiguous(const http::request_parser<http::string_body>& parser) {
    return parser.get().count(http::field::transfer_encoding) > 0 && !parser.chunked();
}

bool ExpectsContinue(const http::request<http::string_body>& request) {
    return beast::iequals(request[http::field::expect], "100-continue");
}

std::string_view PathOf(std::string_view target) {
    return target.substr(0, std::min(target.find('?'), std::size_t{200}));
}

} // namespace

struct HttpConnection::Exchange {
    http::request_parser<http::string_body> parser;
    Clock::time_point started = Clock::now();
    std::string client; // the peer, or the client a trusted proxy names
    int status = 0;

    const http::request<http::string_body>& Request() const { return parser.get(); }
};

HttpConnection::HttpConnection(asio::ip::tcp::socket socket, const Services& services)
    : _services(services), _socket(std::move(socket)), _strand(asio::make_strand(services.workers)) {
    Error ignored;
    _socket.set_option(asio::ip::tcp::no_delay(true), ignored);
    // Every step first takes what the socket holds, without waiting.
    _socket.non_blocking(true, ignored);
    const auto peer = _socket.remote_endpoint(ignored);
    _peer = ignored ? "?" : peer.address().to_string();
}

void HttpConnection::Start(std::shared_ptr<HttpConnection> connection, bool stopping) {
    connection->_stopping = stopping;
    std::weak_ptr<HttpConnection> weak = connection;
    const auto stop = [weak](bool force) {
        auto self = weak.lock();
        if (!self) return;
        self->_stopping = true;
        if (force) self->_forced = true;
        asio::post(self->_strand, [self, force] { self->Stop(force); });
    };
    const auto tick = [weak](Clock::time_point now) {
        auto self = weak.lock();
        if (self && self->_deadline.load() <= now.time_since_epoch().count())
            asio::post(self->_strand, [self] { self->Expire(); });
    };
    const auto admission = connection->_services.registry.Admit(connection->_peer, {stop, tick});
    connection->_id = admission.id;
    connection->_refused = admission.refused;
    auto strand = connection->_strand;
    asio::co_spawn(
        strand,
        [connection = std::move(connection)]() -> asio::awaitable<void> { co_await connection->Serve(); },
        asio::detached);
}

asio::awaitable<void> HttpConnection::Serve() {
    try {
        while (co_await ServeOne()) {
        }
        co_await Close();
    } catch (const std::exception& error) {
        spdlog::error("connection from {}: {}", _peer, error.what());
    }
    _services.registry.Leave(_id);
}

// On the strand: ends the wait the connection is in.
void HttpConnection::Stop(bool force) {
    Error ignored;
    if (force)
        _socket.close(ignored);
    else if (_idle)
        _socket.cancel(ignored);
}

// The step's deadline has passed (as the registry's tick saw it): its wait ends.
void HttpConnection::Expire() {
    if (_deadline.load() > Clock::now().time_since_epoch().count()) return; // a later step by now
    _timedOut = true;
    Error ignored;
    _socket.cancel(ignored);
}

void HttpConnection::SetDeadline(double seconds) {
    if (_refused) seconds = std::min(seconds, REFUSAL_SECONDS);
    _deadline = (Clock::now() + HttpSettings::Duration(seconds)).time_since_epoch().count();
}

HttpConnection::Error HttpConnection::Failure(Error error) const {
    return error == asio::error::operation_aborted && _timedOut ? beast::error::timeout : error;
}

bool HttpConnection::MoreReceived() {
    Error ignored;
    return _buffer.size() > 0 || _socket.available(ignored) > 0;
}

// Reads, answers and logs one request; false when the connection is to close.
asio::awaitable<bool> HttpConnection::ServeOne() {
    if (!co_await AwaitRequest()) co_return false;
    Exchange exchange;
    exchange.client = _peer;
    exchange.parser.header_limit(HEADER_LIMIT);
    exchange.parser.body_limit(_services.settings.maxBodyBytes);
    const Error error = co_await ReadRequest(exchange);
    if (error) {
        if (error == beast::error::timeout)
            spdlog::info("{}: no complete request within its deadline; closed", _peer);
        else if (auto answer = AnswerToFailure(error))
            co_await Answer(exchange, std::move(*answer), false);
        co_return false;
    }
    if (_refused) {
        co_await Answer(exchange, Router::Error(503, "too_many_connections"), false);
        co_return false;
    }
    const auto& request = exchange.Request();
    RequestContext context = RequestContext::Of(_peer, request[http::field::authorization],
                                                request["X-Real-IP"], _services.settings.trustedProxies);
    context.conditions = {std::string(request[http::field::range]),
                          std::string(request[http::field::if_range]),
                          std::string(request[http::field::if_none_match]),
                          std::string(request[http::field::if_modified_since])};
    exchange.client = context.remoteAddress;
    HttpAnswer answer =
        _services.router.Handle(request.method_string(), request.target(), request.body(), context);
    // Once stopping, what the client has already sent is still answered; the last answer closes.
    const bool keepAlive = request.keep_alive() && (!_stopping || MoreReceived());
    co_return co_await Answer(exchange, std::move(answer), keepAlive) && keepAlive;
}

// The first bytes of the next request; false when the connection is to close.
asio::awaitable<bool> HttpConnection::AwaitRequest() {
    if (_forced) co_return false;
    if (_buffer.size() > 0) co_return true;
    if (_stopping) co_return MoreReceived();
    SetDeadline(_services.settings.keepAliveSeconds);
    if (_busy && Linger()) {
        Error error;
        _buffer.commit(_socket.read_some(_buffer.prepare(READ_SIZE), error));
        if (_buffer.size() > 0) co_return true;
        if (error != asio::error::would_block) co_return false;
    }
    _idle = true;
    const auto [error, bytes] = co_await _socket.async_read_some(_buffer.prepare(READ_SIZE), AS_TUPLE);
    _idle = false;
    _buffer.commit(bytes);
    _busy = Clock::now() - _answered < BUSY_GAP;
    if (!error) co_return true;
    // Stopped while idle: only what had already arrived is served.
    if (error != asio::error::operation_aborted || !_stopping || _timedOut) co_return false;
    co_return MoreReceived();
}

// A worker waits a moment on a busy connection for its next request: the request then wakes this
// thread alone, rather than an event loop and then a worker. Only so many workers wait at once.
bool HttpConnection::Linger() {
    auto& lingering = _services.lingering;
    if (lingering.fetch_add(1) >= _services.maxLingering) {
        --lingering;
        return false;
    }
    pollfd wait{_socket.native_handle(), POLLIN, 0};
    const bool readable = poll(&wait, 1, static_cast<int>(std::chrono::milliseconds(BUSY_GAP).count())) > 0;
    --lingering;
    return readable;
}

// The head, then the body: from what has arrived, else waiting within each one's deadline.
asio::awaitable<HttpConnection::Error> HttpConnection::ReadRequest(Exchange& exchange) {
    auto& parser = exchange.parser;
    SetDeadline(_services.settings.headSeconds);
    Error error;
    http::read_header(_socket, _buffer, parser, error);
    if (error == asio::error::would_block) {
        std::size_t bytes = 0;
        std::tie(error, bytes) = co_await http::async_read_header(_socket, _buffer, parser, AS_TUPLE);
        error = Failure(error);
    }
    if (!error && FramingIsAmbiguous(parser)) error = http::error::bad_transfer_encoding;
    if (error || _refused || parser.is_done()) co_return error;

    SetDeadline(_services.settings.bodySeconds);
    if (ExpectsContinue(exchange.Request())) {
        http::response<http::empty_body> proceed{http::status::continue_, exchange.Request().version()};
        http::serializer<false, http::empty_body> serializer{proceed};
        error = co_await Send(serializer);
        if (error) co_return error;
    }
    http::read(_socket, _buffer, parser, error);
    if (error == asio::error::would_block) {
        std::size_t bytes = 0;
        std::tie(error, bytes) = co_await http::async_read(_socket, _buffer, parser, AS_TUPLE);
        error = Failure(error);
    }
    co_return error;
}

// What the socket takes at once, then the rest waiting.
template <class Serializer>
asio::awaitable<HttpConnection::Error> HttpConnection::Send(Serializer& serializer) {
    Error error;
    while (!error && !serializer.is_done())
        http::write_some(_socket, serializer, error);
    if (error != asio::error::would_block) co_return error;
    std::size_t bytes = 0;
    std::tie(error, bytes) = co_await http::async_write(_socket, serializer, AS_TUPLE);
    co_return Failure(error);
}

asio::awaitable<bool> HttpConnection::Answer(Exchange& exchange, HttpAnswer answer, bool keepAlive) {
    exchange.status = answer.status;
    _lingerOnClose = !keepAlive;
    SetDeadline(_services.settings.bodySeconds);
    const auto status = static_cast<http::status>(answer.status);
    Error error;
    if (answer.file) {
        http::response<FileSpanBody> response{status, exchange.Request().version()};
        response.body() = std::move(answer.file);
        error = co_await SendAnswer(response, answer, keepAlive);
    } else {
        http::response<http::string_body> response{status, exchange.Request().version()};
        response.body() = std::move(answer.body);
        error = co_await SendAnswer(response, answer, keepAlive);
    }
    _answered = Clock::now();
    LogAccess(exchange);
    co_return !error;
}

template <class Response>
asio::awaitable<HttpConnection::Error> HttpConnection::SendAnswer(Response& response, HttpAnswer& answer,
                                                                  bool keepAlive) {
    if (!answer.contentType.empty()) response.set(http::field::content_type, answer.contentType);
    for (auto& [name, value] : answer.headers)
        response.set(name, std::move(value));
    response.keep_alive(keepAlive);
    // A 304 has no body, and no length of one.
    if (response.result() != http::status::not_modified) response.prepare_payload();
    http::serializer<false, typename Response::body_type> serializer{response};
    co_return co_await Send(serializer);
}

// Method, path (never the query: it may carry a token), status, time and client; never a body or
// a header.
void HttpConnection::LogAccess(const Exchange& exchange) const {
    if (!spdlog::should_log(spdlog::level::info)) return;
    // A head refused for its framing still has its request line.
    const auto& request = exchange.Request();
    const std::string_view method = request.method_string().empty() ? "-" : request.method_string();
    const std::string_view path = request.target().empty() ? "-" : PathOf(request.target());
    const double milliseconds =
        std::chrono::duration<double, std::milli>(Clock::now() - exchange.started).count();
    spdlog::info("{} {} {} {} {:.1f} ms", exchange.client, method, path, exchange.status, milliseconds);
}

asio::awaitable<void> HttpConnection::Close() {
    Error ignored;
    _socket.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    if (_lingerOnClose) {
        SetDeadline(LINGER_SECONDS);
        std::array<char, 16384> sink;
        for (std::size_t drained = 0; drained < LINGER_BYTES;) {
            const auto [error, bytes] = co_await _socket.async_read_some(asio::buffer(sink), AS_TUPLE);
            if (error) break;
            drained += bytes;
        }
    }
    _socket.close(ignored);
}

} // namespace Quillane::Server
