#pragma once

// Test peers for the HTTP client and the backend client: a scripted cpp-httplib server on a free
// loopback port, and a peer that drops every connection without answering.

#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Quillane::Testing {

// What the stub saw of one request.
struct SeenRequest {
    std::string method;
    std::string path;
    std::string body;
    httplib::Headers headers;
    int remotePort = 0;

    std::string Header(const std::string& name) const {
        const auto found = headers.find(name);
        return found == headers.end() ? std::string() : found->second;
    }
    bool HasHeader(const std::string& name) const { return headers.count(name) > 0; }
};

// A cpp-httplib server on 127.0.0.1 and a free port, run on its own thread. Routes are set before
// Start; every request is recorded. Hold() makes the handlers that call WaitWhileHeld() hang until
// Release() (or the server stops).
class StubServer {
public:
    StubServer() { _server.set_tcp_nodelay(true); }
    ~StubServer() { Stop(); }
    StubServer(const StubServer&) = delete;
    StubServer& operator=(const StubServer&) = delete;

    httplib::Server& server() { return _server; }

    void Start() {
        _port = _server.bind_to_any_port("127.0.0.1");
        if (_port <= 0) throw std::runtime_error("no free port for the stub server");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Stop() {
        Release();
        _server.stop();
        if (_thread.joinable()) _thread.join();
    }

    int Port() const { return _port; }
    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

    void Record(const httplib::Request& request) {
        std::lock_guard lock(_mutex);
        _seen.push_back({request.method, request.path, request.body, request.headers, request.remote_port});
    }
    std::vector<SeenRequest> Seen() const {
        std::lock_guard lock(_mutex);
        return _seen;
    }

    void Hold() {
        std::lock_guard lock(_mutex);
        _held = true;
    }
    void Release() {
        {
            std::lock_guard lock(_mutex);
            _held = false;
        }
        _released.notify_all();
    }
    void WaitWhileHeld() {
        std::unique_lock lock(_mutex);
        _released.wait_for(lock, std::chrono::seconds(30), [this] { return !_held.load(); });
    }

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    mutable std::mutex _mutex;
    std::condition_variable _released;
    std::atomic<bool> _held{false};
    std::vector<SeenRequest> _seen;
};

// Accepts each connection, reads what arrives and closes it without a byte of answer.
class DroppingPeer {
public:
    DroppingPeer() {
        _socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        if (bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(_socket, 8) != 0)
            throw std::runtime_error("cannot listen for the dropping peer");
        socklen_t length = sizeof address;
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Run(); });
    }
    ~DroppingPeer() {
        _stopping = true;
        shutdown(_socket, SHUT_RDWR);
        close(_socket);
        if (_thread.joinable()) _thread.join();
    }
    DroppingPeer(const DroppingPeer&) = delete;
    DroppingPeer& operator=(const DroppingPeer&) = delete;

    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    int Accepted() const { return _accepted; }

private:
    void Run() {
        while (!_stopping) {
            const int connection = accept(_socket, nullptr, nullptr);
            if (connection < 0) return;
            ++_accepted;
            char buffer[4096];
            (void)recv(connection, buffer, sizeof buffer, 0);
            close(connection);
        }
    }

    int _socket = -1;
    int _port = 0;
    std::thread _thread;
    std::atomic<bool> _stopping{false};
    std::atomic<int> _accepted{0};
};

} // namespace Quillane::Testing
