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
// A refused client gets its answer, but never long.
constexpr double REFUSAL_SECONDS = 1;
// After a last answer, what the client still sends is read and dropped for a moment: closing with
// unread data would reset the connection, and a reset can destroy the answer before it is read.
constexpr auto LINGER_TIME = std::chrono::seconds(1);
constexpr std::size_t LINGER_BYTES = 4 << 20;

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

    const http::request<http::string_body>& Request() const { return parser.get(); }
};

HttpConnection::HttpConnection(asio::ip::tcp::socket socket, const Services& services)
    : _services(services), _stream(std::move(socket)) {
    boost::system::error_code ignored;
    _stream.socket().set_option(asio::ip::tcp::no_delay(true), ignored);
    const auto peer = _stream.socket().remote_endpoint(ignored);
    _peer = ignored ? "?" : peer.address().to_string();
}

void HttpConnection::Start(std::shared_ptr<HttpConnection> connection, bool stopping) {
    connection->_stopping = stopping;
    connection->_id = connection->_services.registry.Admit(
        connection->_peer, [weak = connection->weak_from_this()](bool force) {
            if (auto self = weak.lock())
                asio::post(self->_stream.get_executor(), [self, force] { self->Stop(force); });
        });
    auto executor = connection->_stream.get_executor();
    asio::co_spawn(
        executor,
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
    if (_id != 0) _services.registry.Leave(_id);
}

void HttpConnection::Stop(bool force) {
    _stopping = true;
    if (force)
        _stream.close();
    else if (_idle)
        _stream.cancel();
}

bool HttpConnection::MoreReceived() {
    boost::system::error_code ignored;
    return _buffer.size() > 0 || _stream.socket().available(ignored) > 0;
}

std::chrono::steady_clock::duration HttpConnection::Deadline(double seconds) const {
    if (_id == 0) seconds = std::min(seconds, REFUSAL_SECONDS);
    return HttpSettings::Duration(seconds);
}

// Waits for the first byte of the next request; false when the connection is to close.
asio::awaitable<bool> HttpConnection::AwaitRequest() {
    if (_buffer.size() > 0) co_return true;
    if (_stopping) co_return MoreReceived();
    _idle = true;
    _stream.expires_after(Deadline(_services.settings.keepAliveSeconds));
    auto [error, bytes] = co_await _stream.async_read_some(_buffer.prepare(4096), AS_TUPLE);
    _idle = false;
    _buffer.commit(bytes);
    if (!error) co_return true;
    if (error != asio::error::operation_aborted || !_stopping) co_return false;
    co_return MoreReceived(); // stopped while idle
}

// Reads, answers and logs one request; false when the connection is to close.
asio::awaitable<bool> HttpConnection::ServeOne() {
    if (!co_await AwaitRequest()) co_return false;
    Exchange exchange;
    exchange.client = _peer;
    exchange.parser.header_limit(HEADER_LIMIT);
    exchange.parser.body_limit(_services.settings.maxBodyBytes);

    _stream.expires_after(Deadline(_services.settings.headSeconds));
    auto [error, bytes] = co_await http::async_read_header(_stream, _buffer, exchange.parser, AS_TUPLE);
    if (!error && FramingIsAmbiguous(exchange.parser)) error = http::error::bad_transfer_encoding;
    if (!error && _id == 0) {
        co_await Answer(exchange, Router::Error(503, "too_many_connections"), false);
        co_return false;
    }
    if (!error && !exchange.parser.is_done()) {
        if (ExpectsContinue(exchange.Request())) {
            http::response<http::empty_body> proceed{http::status::continue_, exchange.Request().version()};
            _stream.expires_after(Deadline(_services.settings.bodySeconds));
            std::tie(error, bytes) = co_await http::async_write(_stream, proceed, AS_TUPLE);
        }
        if (!error) {
            _stream.expires_after(Deadline(_services.settings.bodySeconds));
            std::tie(error, bytes) = co_await http::async_read(_stream, _buffer, exchange.parser, AS_TUPLE);
        }
    }
    if (error) {
        if (error == beast::error::timeout)
            spdlog::info("{}: no complete request within its deadline; closed", _peer);
        else if (auto answer = AnswerToFailure(error))
            co_await Answer(exchange, std::move(*answer), false);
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
    HttpAnswer answer = co_await asio::co_spawn(
        _services.workers,
        [&]() -> asio::awaitable<HttpAnswer> {
            co_return _services.router.Handle(request.method_string(), request.target(), request.body(),
                                              context);
        },
        asio::use_awaitable);
    // Once stopping, what the client has already sent is still answered; the last answer closes.
    const bool keepAlive = request.keep_alive() && (!_stopping || MoreReceived());
    co_return co_await Answer(exchange, std::move(answer), keepAlive) && keepAlive;
}

asio::awaitable<bool> HttpConnection::Answer(const Exchange& exchange, HttpAnswer answer, bool keepAlive) {
    const int status = answer.status;
    boost::system::error_code error;
    if (answer.file) {
        http::response<FileSpanBody> response{static_cast<http::status>(status),
                                              exchange.Request().version()};
        response.body() = std::move(answer.file);
        error = co_await Send(response, std::move(answer), keepAlive);
    } else {
        http::response<http::string_body> response{static_cast<http::status>(status),
                                                   exchange.Request().version()};
        response.body() = std::move(answer.body);
        error = co_await Send(response, std::move(answer), keepAlive);
    }
    _lingerOnClose = !keepAlive;
    LogAccess(exchange, status);
    co_return !error;
}

template <class TResponse>
asio::awaitable<boost::system::error_code> HttpConnection::Send(TResponse& response, HttpAnswer answer,
                                                                bool keepAlive) {
    if (!answer.contentType.empty()) response.set(http::field::content_type, answer.contentType);
    for (auto& [name, value] : answer.headers)
        response.set(name, std::move(value));
    response.keep_alive(keepAlive);
    // A 304 has no body, and no length of one.
    if (response.result() != http::status::not_modified) response.prepare_payload();
    _stream.expires_after(Deadline(_services.settings.bodySeconds));
    const auto [error, bytes] = co_await http::async_write(_stream, response, AS_TUPLE);
    co_return error;
}

// Method, path (never the query: it may carry a token), status, time and client; never a body or
// a header.
void HttpConnection::LogAccess(const Exchange& exchange, int status) const {
    if (!spdlog::should_log(spdlog::level::info)) return;
    // A head refused for its framing still has its request line.
    const auto& request = exchange.Request();
    const std::string_view method = request.method_string().empty() ? "-" : request.method_string();
    const std::string_view path = request.target().empty() ? "-" : PathOf(request.target());
    const double milliseconds =
        std::chrono::duration<double, std::milli>(Clock::now() - exchange.started).count();
    spdlog::info("{} {} {} {} {:.1f} ms", exchange.client, method, path, status, milliseconds);
}

asio::awaitable<void> HttpConnection::Close() {
    boost::system::error_code ignored;
    _stream.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    if (!_lingerOnClose) {
        _stream.close();
        co_return;
    }
    _stream.expires_after(LINGER_TIME);
    std::array<char, 16384> sink;
    for (std::size_t drained = 0; drained < LINGER_BYTES;) {
        const auto [error, bytes] = co_await _stream.async_read_some(asio::buffer(sink), AS_TUPLE);
        if (error) break;
        drained += bytes;
    }
    _stream.close();
}

} // namespace Quillane::Server
