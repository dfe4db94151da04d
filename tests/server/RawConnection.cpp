/*
 * Talks to the server over a plain blocking socket, so a test decides exactly which bytes go out
 * and when. Incoming bytes gather in one buffer, filled by ReadSome; the public readers call it in
 * a loop against a deadline of their own. ReadUntilClosed hands the buffer over raw, while
 * ReadAnswers has ParseAnswers cut it into HTTP answers. Both leave it empty, so a later read
 * starts afresh.
 */
#include "RawConnection.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/http.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

namespace Quillane::Testing {

namespace http = boost::beast::http;
using Clock = std::chrono::steady_clock;

RawConnection::RawConnection(int port, const std::string& source) {
    _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (_socket < 0) throw std::runtime_error("no socket");
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, source.c_str(), &local.sin_addr);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    // The local port stays 0, so the system picks a free one; binding just fixes the source
    // address the server sees.
    if (bind(_socket, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        connect(_socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        // The destructor does not run when a constructor throws, so the socket has to be closed
        // here.
        close(_socket);
        throw std::runtime_error("cannot connect from " + source + ": " + std::to_string(errno));
    }
}

RawConnection::~RawConnection() {
    close(_socket);
}

bool RawConnection::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        // Without MSG_NOSIGNAL, writing to a connection the server has closed would raise SIGPIPE
        // and end the test program.
        const ssize_t sent = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

void RawConnection::ShutdownWrite() {
    shutdown(_socket, SHUT_WR);
}

bool RawConnection::ReadSome(std::chrono::milliseconds timeout) {
    pollfd wait{_socket, POLLIN, 0};
    // A time-out also returns true: false is kept for the end of the stream or a receive error,
    // and callers watch the clock themselves.
    if (poll(&wait, 1, static_cast<int>(timeout.count())) <= 0) return true;
    char buffer[65536];
    const ssize_t read = recv(_socket, buffer, sizeof buffer, 0);
    if (read <= 0) return false;
    _received.append(buffer, static_cast<std::size_t>(read));
    return true;
}

std::string RawConnection::ReadUntilClosed(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (!ReadSome(left)) break;
    }
    return std::exchange(_received, {});
}

std::vector<RawAnswer> RawConnection::ReadAnswers(std::size_t count, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    // The whole buffer is parsed again after each read, because an answer may arrive in pieces.
    // Several may also arrive at once, so the result can hold more than `count`.
    while (ParseAnswers(_received).size() < count && Clock::now() < deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (!ReadSome(left)) break;
    }
    return ParseAnswers(std::exchange(_received, {}));
}

bool RawConnection::ClosedWithin(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (!ReadSome(left)) return true;
    }
    return false;
}

unsigned RawConnection::Retransmissions() const {
    tcp_info info{};
    socklen_t length = sizeof info;
    if (getsockopt(_socket, IPPROTO_TCP, TCP_INFO, &info, &length) != 0) return 0;
    return info.tcpi_total_retrans;
}

std::vector<RawAnswer> ParseAnswers(std::string_view bytes) {
    std::vector<RawAnswer> answers;
    while (!bytes.empty()) {
        http::response_parser<http::string_body> parser;
        // Eager parsing goes on from the header into the body; otherwise put would stop once the
        // header is complete.
        parser.eager(true);
        boost::system::error_code error;
        std::size_t used = 0;
        while (!parser.is_done() && !error) {
            const std::size_t parsed =
                parser.put(boost::asio::buffer(bytes.data() + used, bytes.size() - used), error);
            if (parsed == 0) break;
            used += parsed;
        }
        // An answer cut short or malformed ends the list; the complete ones before it are kept.
        if (!parser.is_done()) break;
        const auto& response = parser.get();
        answers.push_back({static_cast<int>(response.result_int()), response.body(),
                           std::string(response[http::field::content_type])});
        // Drops exactly the bytes of this answer, so the next turn starts at the following status
        // line.
        bytes.remove_prefix(used);
    }
    return answers;
}

std::string PostRequest(const std::string& path, const std::string& body) {
    return "POST " + path +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

} // namespace Quillane::Testing
