#pragma once

#include "http/Router.h"

#include <cstddef>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace Quillane::Server {

struct HttpSettings {
    std::size_t maxBodyBytes = 1 << 20;
    int threads = 0; // 0: four per core, at least 64
};

// The HTTP listener: JSON answers for unknown routes, oversized bodies and escaped exceptions.
// Stop() ends the listening loop; requests already being handled are finished first.
class HttpServer {
public:
    explicit HttpServer(const HttpSettings& settings);
    ~HttpServer();

    Router& GetRouter() { return *_router; }

    // Binds the address; port 0 picks a free one. Returns the bound port.
    int Bind(const std::string& host, int port);
    // Serves until Stop(); returns false when the listener failed.
    bool Run();
    void Stop();

private:
    std::unique_ptr<httplib::Server> _server;
    std::unique_ptr<Router> _router;
};

} // namespace Quillane::Server
