#pragma once

#include "http/HttpSettings.h"
#include "http/Router.h"

#include <memory>
#include <string>

namespace Quillane::Server {

// The HTTP listener (Boost.Beast over Asio): a few I/O threads wait on every socket, a pool of
// worker threads reads the requests that have arrived, runs their routes and sends the answers.
// Limits refuse what is too much with a JSON error (body too large 413, too many connections
// 503, malformed framing 400). Stop() stops accepting, answers what was already received and
// closes every connection within the stop deadline.
class HttpServer {
public:
    explicit HttpServer(HttpSettings settings);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    Router& GetRouter() { return _router; }

    // Listens on the address; port 0 picks a free one. Returns the bound port; throws with a clear
    // message when the address cannot be had (a port in use is never shared with a live server).
    int Bind(const std::string& host, int port);
    // Serves until a stop has finished; false when the listener failed.
    bool Run();
    // From any thread, before or during Run().
    void Stop();

private:
    struct Runtime; // Asio's side, made by Bind()

    HttpSettings _settings;
    Router _router;
    std::unique_ptr<Runtime> _runtime;
};

} // namespace Quillane::Server
