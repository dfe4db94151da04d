/*
 * Answers at once from shared state and, when a probe is due, sends one whose result a later poll
 * of the main client stores. The call that starts a probe therefore still returns the older
 * result.
 */
#include "platform/io/HttpReachability.h"

#include "platform/core/Time.h"
#include "platform/io/HttpClient.h"

namespace Quillane {

struct HttpReachability::State {
    bool reachable = true;
    bool probing = false;
    bool probed = false;
    std::int64_t lastProbeNs = 0;
};

HttpReachability::HttpReachability(std::function<std::string()> address, std::chrono::milliseconds timeout,
                                   std::chrono::milliseconds minInterval)
    : _address(std::move(address)), _timeout(timeout), _minInterval(minInterval),
      _state(std::make_shared<State>()) {
}

bool HttpReachability::IsReachable() {
    State& state = *_state;
    const std::int64_t now = Time::MonotonicNs();
    // The first call is due whatever the clock reads. Later the interval counts from the start of
    // the last probe: with 1 s and a probe at 10.0 s, a call at 10.4 s sends nothing and one at
    // 11.0 s may.
    const bool due =
        !state.probed || now - state.lastProbeNs >= std::chrono::nanoseconds(_minInterval).count();
    // A slow probe can outlast the interval, so the flag keeps a second one from starting beside
    // it.
    if (!state.probing && due) {
        state.probing = true;
        state.probed = true;
        state.lastProbeNs = now;
        HttpRequest probe;
        probe.url = _address();
        probe.timeout = _timeout;
        probe.maxResponseBytes = 1 << 20;
        // The answer may come after this object is gone: it only touches the shared state.
        HttpClient::Main().Send(std::move(probe),
                                [weak = std::weak_ptr<State>(_state)](HttpResponse response) {
                                    if (auto alive = weak.lock()) {
                                        alive->probing = false;
                                        alive->reachable = !response.networkError;
                                    }
                                });
    }
    return state.reachable;
}

bool HttpReachability::probing() const {
    return _state->probing;
}

} // namespace Quillane
