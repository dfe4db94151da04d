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

// Who is connected: the caps on open connections, in all and per client address; the live
// connections a stop must reach; the clock that tells each one its deadlines. Thread-safe.
class ConnectionRegistry {
public:
    using Clock = std::chrono::steady_clock;
    struct Hooks {
        std::function<void(bool force)> stop; // `force`: close at once, the stop's deadline has passed
        std::function<void(Clock::time_point now)> tick; // a connection checks its deadline
    };
    struct Admission {
        std::uint64_t id;
        bool refused; // past a cap: the connection answers its first request with a refusal
    };

    ConnectionRegistry(std::size_t maxConnections, std::size_t maxPerAddress,
                       std::vector<std::string> uncountedAddresses);

    // Registers a connection, refused when a cap is reached (it is then counted in no cap); a
    // refusal is logged, at most one line a second with the number of the others.
    Admission Admit(const std::string& address, Hooks hooks);
    void Leave(std::uint64_t id);

    // Tells every live connection to stop; `whenEmpty` runs once none is left (at once if none is).
    void StopAll(bool force, std::function<void()> whenEmpty = {});
    // Ticks every live connection.
    void Tick(Clock::time_point now);

private:
    struct Entry {
        std::string address; // empty when counted in no per-address cap
        bool admitted;
        Hooks hooks;
    };

    void LogRefusal(const std::string& address, const std::string& reason);
    template <class F> void ForEach(F call);

    const std::size_t _maxConnections;
    const std::size_t _maxPerAddress;
    const std::vector<std::string> _uncounted;
    std::mutex _mutex;
    std::uint64_t _nextId = 1;
    std::size_t _admitted = 0;
    std::unordered_map<std::uint64_t, Entry> _connections;
    std::unordered_map<std::string, std::size_t> _perAddress;
    std::function<void()> _whenEmpty;
    Clock::time_point _lastRefusalLog{};
    std::size_t _unloggedRefusals = 0;
};

} // namespace Quillane::Server
