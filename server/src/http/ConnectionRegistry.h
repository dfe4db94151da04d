#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace Quillane::Server {

// Who is connected: the caps on open connections, in all and per client address, and the live
// connections a stop must reach. Thread-safe.
class ConnectionRegistry {
public:
    // Told to stop; `force`: close at once, the stop's deadline has passed.
    using StopFunction = std::function<void(bool force)>;

    ConnectionRegistry(std::size_t maxConnections, std::size_t maxPerAddress,
                       std::vector<std::string> uncountedAddresses);

    // Registers a connection, or refuses it (0) when a cap is reached; a refusal is logged, at
    // most one line a second with the number of the others.
    std::uint64_t Admit(const std::string& address, StopFunction stop);
    void Leave(std::uint64_t id);

    // Tells every live connection to stop; `whenEmpty` runs once none is left (at once if none is).
    void StopAll(bool force, std::function<void()> whenEmpty = {});

private:
    struct Entry {
        std::string address;
        StopFunction stop;
    };

    void LogRefusal(const std::string& address, const std::string& reason);

    const std::size_t _maxConnections;
    const std::size_t _maxPerAddress;
    const std::vector<std::string> _uncounted;
    std::mutex _mutex;
    std::uint64_t _nextId = 1;
    std::unordered_map<std::uint64_t, Entry> _connections;
    std::unordered_map<std::string, std::size_t> _perAddress;
    std::function<void()> _whenEmpty;
    std::chrono::steady_clock::time_point _lastRefusalLog{};
    std::size_t _unloggedRefusals = 0;
};

} // namespace Quillane::Server
