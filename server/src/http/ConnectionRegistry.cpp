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

std::uint64_t ConnectionRegistry::Admit(const std::string& address, StopFunction stop) {
    std::lock_guard lock(_mutex);
    const bool counted = std::find(_uncounted.begin(), _uncounted.end(), address) == _uncounted.end();
    if (_connections.size() >= _maxConnections) {
        LogRefusal(address, std::to_string(_connections.size()) + " connections open, the limit");
        return 0;
    }
    if (counted && _perAddress[address] >= _maxPerAddress) {
        LogRefusal(address,
                   std::to_string(_maxPerAddress) + " connections open from that address, the limit");
        return 0;
    }
    if (counted) ++_perAddress[address];
    const std::uint64_t id = _nextId++;
    _connections.emplace(id, Entry{counted ? address : std::string(), std::move(stop)});
    return id;
}

void ConnectionRegistry::Leave(std::uint64_t id) {
    std::function<void()> whenEmpty;
    {
        std::lock_guard lock(_mutex);
        const auto found = _connections.find(id);
        if (found == _connections.end()) return;
        const std::string& address = found->second.address;
        if (!address.empty() && --_perAddress[address] == 0) _perAddress.erase(address);
        _connections.erase(found);
        if (_connections.empty()) whenEmpty = std::exchange(_whenEmpty, nullptr);
    }
    if (whenEmpty) whenEmpty();
}

void ConnectionRegistry::StopAll(bool force, std::function<void()> whenEmpty) {
    std::function<void()> runNow;
    std::vector<StopFunction> stops;
    {
        std::lock_guard lock(_mutex);
        if (_connections.empty())
            runNow = std::move(whenEmpty);
        else if (whenEmpty)
            _whenEmpty = std::move(whenEmpty);
        for (const auto& [id, entry] : _connections)
            stops.push_back(entry.stop);
    }
    if (runNow) runNow();
    for (const auto& stop : stops)
        stop(force);
}

// Under a flood of connections, one line per refused client would drown the log.
void ConnectionRegistry::LogRefusal(const std::string& address, const std::string& reason) {
    const auto now = std::chrono::steady_clock::now();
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
