/*
 * Keeps count of open connections against two caps and passes stop and tick calls on to them.
 * Admit hands out an id that the connection gives back through Leave, which undoes exactly what
 * Admit counted. One mutex guards all mutable state, while hooks and the whenEmpty callback run
 * after it is released, so they may call back into the registry.
 */
#include "http/ConnectionRegistry.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

namespace Quillane::Server {

ConnectionRegistry::ConnectionRegistry(std::size_t maxConnections, std::size_t maxPerAddress,
                                       std::vector<std::string> uncountedAddresses)
    : _maxConnections(maxConnections), _maxPerAddress(maxPerAddress),
      _uncounted(std::move(uncountedAddresses)) {
}

ConnectionRegistry::Admission ConnectionRegistry::Admit(const std::string& address, Hooks hooks) {
    std::lock_guard lock(_mutex);
    const bool counted = std::find(_uncounted.begin(), _uncounted.end(), address) == _uncounted.end();
    bool admitted = false;
    if (_admitted >= _maxConnections)
        LogRefusal(address, std::to_string(_admitted) + " connections open, the limit");
    else if (counted && _perAddress[address] >= _maxPerAddress)
        LogRefusal(address,
                   std::to_string(_maxPerAddress) + " connections open from that address, the limit");
    else
        admitted = true;
    if (admitted) {
        ++_admitted;
        if (counted) ++_perAddress[address];
    }
    const std::uint64_t id = _nextId++;
    // A refused connection is stored too, so stops and ticks reach it and StopAll waits for it to
    // leave. The empty address and the admitted flag tell Leave which counters to lower.
    _connections.emplace(id,
                         Entry{admitted && counted ? address : std::string(), admitted, std::move(hooks)});
    return {id, !admitted};
}

void ConnectionRegistry::Leave(std::uint64_t id) {
    std::function<void()> whenEmpty;
    {
        std::lock_guard lock(_mutex);
        const auto found = _connections.find(id);
        // An unknown id, or a second Leave for the same one, changes nothing, so the counters
        // cannot be lowered twice.
        if (found == _connections.end()) return;
        const std::string& address = found->second.address;
        // Dropping the entry at zero keeps the map from growing with each address ever seen. The
        // address refers into the connection's entry, so this must precede its erase.
        if (!address.empty() && --_perAddress[address] == 0) _perAddress.erase(address);
        if (found->second.admitted) --_admitted;
        _connections.erase(found);
        // Taking the callback out under the lock makes it run once, even if connections come and
        // go again later.
        if (_connections.empty()) whenEmpty = std::exchange(_whenEmpty, nullptr);
    }
    if (whenEmpty) whenEmpty();
}

// Calls outside the lock: a hook may end its connection, which leaves the registry.
template <class F> void ConnectionRegistry::ForEach(F call) {
    // Hooks are copied, so one may still be called after its connection has left during the pass;
    // hooks must tolerate that.
    std::vector<Hooks> hooks;
    {
        std::lock_guard lock(_mutex);
        hooks.reserve(_connections.size());
        for (const auto& [id, entry] : _connections)
            hooks.push_back(entry.hooks);
    }
    for (const auto& hook : hooks)
        call(hook);
}

void ConnectionRegistry::StopAll(bool force, std::function<void()> whenEmpty) {
    std::function<void()> runNow;
    {
        std::lock_guard lock(_mutex);
        // The callback is stored before any stop hook runs, since those hooks may make the last
        // connection leave. A later call without a callback, such as a forced stop, keeps the one
        // already waiting; a call with one replaces it.
        if (_connections.empty())
            runNow = std::move(whenEmpty);
        else if (whenEmpty)
            _whenEmpty = std::move(whenEmpty);
    }
    if (runNow) runNow();
    ForEach([force](const Hooks& hooks) { hooks.stop(force); });
}

void ConnectionRegistry::Tick(Clock::time_point now) {
    ForEach([now](const Hooks& hooks) { hooks.tick(now); });
}

// Under a flood of connections, one line per refused client would drown the log.
void ConnectionRegistry::LogRefusal(const std::string& address, const std::string& reason) {
    // Admit calls this with _mutex held, which protects the two log fields; locking it again here
    // would deadlock.
    const auto now = Clock::now();
    if (now - _lastRefusalLog < std::chrono::seconds(1)) {
        ++_unloggedRefusals;
        return;
    }
    if (_unloggedRefusals > 0)
        spdlog::warn("refused a connection from {}: {} ({} other refusals since the last line)", address,
                     reason, _unloggedRefusals);
    else
        spdlog::warn("refused a connection from {}: {}", address, reason);
    _lastRefusalLog = now;
    _unloggedRefusals = 0;
}

} // namespace Quillane::Server
