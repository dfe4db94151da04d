/*
 * Runs a private nginx in front of the given server ports for as long as the object lives. The
 * constructor picks a free port, writes a whole configuration under the given directory, forks and
 * executes nginx on it, then polls the port until a connection succeeds. Once it returns, clients
 * can connect to Port() at once. The destructor ends the process through the pid kept from the
 * fork.
 */
#include "NginxProxy.h"

#include "FreeLoopbackPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace Quillane::Testing {

namespace {

// Probes by opening a real TCP connection and closing it at once. A refusal just means "not yet"
// to the polling loop.
bool Accepts(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

} // namespace

NginxProxy::NginxProxy(const std::filesystem::path& directory, const std::vector<int>& instancePorts)
    : _port(FreeLoopbackPort()) {
    std::filesystem::create_directories(directory / "logs");
    const std::string root = directory.string();
    // Workers run under the account that started the program, which owns the files below root;
    // "nobody" is the fallback when the user has no passwd entry.
    const passwd* user = getpwuid(geteuid());
    std::ofstream config(directory / "nginx.conf");
    config << "user " << (user ? user->pw_name : "nobody") << ";\n"
           << "worker_processes 2;\npid " << root << "/nginx.pid;\nerror_log " << root
           << "/logs/error.log warn;\n"
           << "events { worker_connections 4096; }\nhttp {\n    access_log off;\n";
    // Each temporary folder is moved below root, because nginx's built-in locations may not be
    // writable for an ordinary user.
    for (const char* temp : {"client_body", "proxy", "fastcgi", "uwsgi", "scgi"})
        config << "    " << temp << "_temp_path " << root << "/" << temp << ";\n";
    config << "    keepalive_requests 1000000;\n    upstream quillane {\n        least_conn;\n";
    for (int port : instancePorts)
        config << "        server 127.0.0.1:" << port << " max_fails=3 fail_timeout=10s;\n";
    // HTTP/1.1 and an emptied Connection header are both needed for nginx to reuse its upstream
    // connections; otherwise "keepalive 64" would have no effect.
    config
        << "        keepalive 64;\n    }\n    server {\n        listen 127.0.0.1:" << _port << ";\n"
        << "        client_max_body_size 1m;\n        location / {\n            proxy_pass http://quillane;\n"
        << "            proxy_http_version 1.1;\n            proxy_set_header Connection \"\";\n"
        << "            proxy_set_header X-Real-IP $remote_addr;\n"
        << "            proxy_next_upstream error timeout;\n        }\n    }\n}\n";
    // Flushes the file before the fork, so that nginx reads it complete.
    config.close();

    const std::string configPath = (directory / "nginx.conf").string();
    _pid = fork();
    if (_pid < 0) throw std::runtime_error("fork failed");
    if (_pid == 0) {
        // "daemon off" keeps nginx in the forked process, so _pid stays the one to signal and wait
        // for.
        execlp("nginx", "nginx", "-p", root.c_str(), "-c", configPath.c_str(), "-g", "daemon off;", nullptr);
        // Reached when nginx can't be executed. _exit skips the parent's exit handlers and
        // buffered output, which the child has inherited.
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Accepts(_port)) {
        // The non-blocking waitpid notices an nginx that has already exited, for example on a bad
        // configuration, without waiting out the ten seconds.
        if (std::chrono::steady_clock::now() > deadline || waitpid(_pid, nullptr, WNOHANG) == _pid)
            throw std::runtime_error("nginx did not start (see " + root + "/logs/error.log)");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// SIGTERM makes nginx shut down fast; the wait then reaps it, so no zombie remains and the port is
// no longer in use on return.
NginxProxy::~NginxProxy() {
    kill(_pid, SIGTERM);
    waitpid(_pid, nullptr, 0);
}

} // namespace Quillane::Testing
