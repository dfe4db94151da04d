#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Quillane {

// Sends every event the Analytics front raises to the backend, one request per event, in the order
// raised (WebAPI.Analytics, through the one queue). Lives beside the Analytics service it listens to.
class BackendAnalytics : public Component {
public:
    // Attaches the bridge to the Analytics service (once).
    static void Connect();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Subscription _tracked = 0;
};

} // namespace Quillane
