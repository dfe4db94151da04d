#pragma once

#include "platform/io/HttpRequest.h"
#include "platform/io/HttpResponse.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Quillane {

using HttpTransferId = std::uint64_t;

// Non-blocking HTTP over libcurl's multi interface: Send starts a transfer and returns at once; Poll,
// called once a frame on the main thread, moves the transfers on and calls the callback of each one
// that ended. Easy handles are reused from a free list, and the multi handle keeps their connections,
// so calls made one at a time (the backend queue) travel over one handle and one kept-alive connection.
// A callback may send or cancel other transfers.
class HttpClient {
public:
    using Callback = std::function<void(HttpResponse)>;

    HttpClient();
    ~HttpClient(); // pending transfers are dropped without their callbacks
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The process's client, polled by the current Engine at the start of each frame (before Update).
    // Made again for a new Engine; needs an Engine.
    static HttpClient& Main();

    HttpTransferId Send(HttpRequest request, Callback callback);
    // Drops a transfer without calling its callback; unknown ids are ignored.
    void Cancel(HttpTransferId id);
    void Poll();
    // Sleeps until a socket of a transfer is ready or the time has passed (tools and tests that wait).
    void Wait(std::chrono::milliseconds atMost);

    std::size_t pendingCount() const { return _transfers.size(); }
    // Easy handles made so far (reused ones are not counted again).
    std::size_t handlesCreated() const { return _handlesCreated; }

    struct Transfer; // one transfer in flight (defined with the implementation)

private:
    void* TakeHandle();
    void Release(Transfer& transfer);

    void* _multi = nullptr;
    std::vector<void*> _idleHandles;
    std::map<HttpTransferId, std::unique_ptr<Transfer>> _transfers;
    HttpTransferId _lastId = 0;
    std::size_t _handlesCreated = 0;
};

} // namespace Quillane
