#pragma once

#include "RawAnswer.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Testing {

// A bare TCP connection to a server on the loopback, for what a well-behaved HTTP client never
// does: bytes one at a time, framing of its own, several requests in one send, a half-close.
class RawConnection {
public:
    // From `source`, any address of the loopback (127.0.0.0/8): a client address of its own.
    explicit RawConnection(int port, const std::string& source = "127.0.0.1");
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // False once the server has closed or reset the connection.
    bool Send(std::string_view bytes);
    void ShutdownWrite();
    // What the server sends until it closes the connection, or until `timeout` passes.
    std::string ReadUntilClosed(std::chrono::milliseconds timeout = std::chrono::seconds(30));
    // The answers the server sends until it has sent `count` of them, closes, or `timeout` passes.
    std::vector<RawAnswer> ReadAnswers(std::size_t count,
                                       std::chrono::milliseconds timeout = std::chrono::seconds(30));
    // True when the server has closed (or reset) the connection within `timeout`.
    bool ClosedWithin(std::chrono::milliseconds timeout);
    // How many segments this side had to send again (the opening one included). The loopback
    // loses nothing: a retransmission means the server's listen queue dropped the connection.
    unsigned Retransmissions() const;

private:
    // Reads once, waiting at most `timeout`; appends to _received. False at the end of the stream.
    bool ReadSome(std::chrono::milliseconds timeout);

    int _socket = -1;
    std::string _received;
};

// The complete answers at the start of `bytes`, in order.
std::vector<RawAnswer> ParseAnswers(std::string_view bytes);

// A request as the server's clients send it (POST with a JSON body of a given length).
std::string PostRequest(const std::string& path, const std::string& body);

} // namespace Quillane::Testing
