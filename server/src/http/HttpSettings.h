#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace Quillane::Server {

// How the HTTP layer serves: its threads, its limits and its deadlines. A deadline covers a whole
// step (every byte of a request head, every byte of a body), never a single read, so a client
// trickling bytes cannot hold a connection longer than the step allows.
struct HttpSettings {
    int ioThreads = 0; // threads reading and writing the connections; 0: one per usable core
    int workers =
        0; // threads running the handlers (storage, password hashing, mail); 0: 2 per core, at least 8
    std::size_t maxBodyBytes = 1 << 20; // counted as the body arrives, chunked or not
    std::size_t maxConnections = 10000;
    std::size_t maxConnectionsPerAddress = 256; // a trusted proxy's connections are not counted
    double headSeconds = 10;                    // from a request's first byte to the end of its head
    double bodySeconds = 30;                    // reading the whole body; also writing the whole answer
    double keepAliveSeconds = 60;               // waiting for the next request on an open connection
    double stopSeconds = 20;                    // once stopping, for the requests received to be answered
    std::vector<std::string> trustedProxies;    // their X-Real-IP header names the client

    int IoThreads() const;
    int Workers() const;
    // The cores this process may run on (taskset, cgroups), not all the machine's.
    static int UsableCores();
    static std::chrono::steady_clock::duration Duration(double seconds) {
        return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(seconds));
    }
};

} // namespace Quillane::Server
