#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace Quillane {

// Whether a host answers, without ever blocking a frame: IsReachable returns what the last probe found
// (reachable until a probe says otherwise) and starts a new probe when none runs and the last one is
// at least minInterval old. A probe is a GET of the address; any HTTP answer, even an error status,
// means the host is reachable. Probes go through HttpClient::Main().
class HttpReachability {
public:
    explicit HttpReachability(std::function<std::string()> address,
                              std::chrono::milliseconds timeout = std::chrono::seconds(5),
                              std::chrono::milliseconds minInterval = std::chrono::seconds(1));

    bool IsReachable();
    bool probing() const;

private:
    struct State;
    std::function<std::string()> _address;
    std::chrono::milliseconds _timeout;
    std::chrono::milliseconds _minInterval;
    std::shared_ptr<State> _state;
};

} // namespace Quillane
