#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/io/HttpClient.h"

namespace Quillane {

// Holds the process's HttpClient on the persistent object "Http" and polls it at the start of every
// frame of its Engine (the EarlyUpdate stage), so completions arrive on the main thread before Update.
class HttpPoller : public Component {
public:
    static HttpPoller& Instance();
    HttpClient& client() { return _client; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    HttpClient _client;
    Subscription _polling = 0;
};

} // namespace Quillane
